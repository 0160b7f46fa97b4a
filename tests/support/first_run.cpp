#include "tests/support/first_run.h"

#include "app/main_form.h"

void ExpectGameNotChosen(ScriptedDialogs& dialogs) {
  // The welcome of a first start, or a later start's word that the game is still missing.
  dialogs.ExpectMessage("select your game or server \"EXE\" file", ModalResult::kOk);
  dialogs.ExpectOpenFile("Select IL-2/FB Game Path", std::nullopt);
}

std::string PlaceFirstEditionGame(TestWorld& world) {
  world.program_folder.Write("il2game/il2.exe", "");
  world.form->GameFolder = world.program_folder.Path() + "il2game/";
  return world.form->GameFolder;
}
