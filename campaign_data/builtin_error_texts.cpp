/*
 * Holds the program's built-in error and warning texts in one fixed table, which callers read by
 * position through a single accessor. The array is a function-local static constexpr, so it is
 * built at compile time and is the same object on every call. Each entry is a view of a string
 * literal, so the views never dangle however long a caller keeps them.
 */
#include "campaign_data/builtin_error_texts.h"

// This returns a reference to the one static array and not a copy. The array has
// kBuiltInErrorTextCount entries. Any entries beyond those written out below are value-initialised
// to empty views.
const std::array<std::string_view, kBuiltInErrorTextCount>& BuiltInErrorTexts() {
  // A text is found by its place in this list, so inserting, removing or reordering an entry
  // shifts the number of every text after it. Adjacent literals in one entry join into a single
  // text. Markers such as <PLANE> and <SQUAD> stay in the text exactly as written.
  static constexpr std::array<std::string_view, kBuiltInErrorTextCount> kTexts{
      "The front line could not be found on this map. The campaign cannot go on.",
      "The map's route files give a single location; a campaign needs more than one.",
      "",
      "No rail route file (.rls) was found for this map. Trains cannot move.",
      "No sea route file (.srd) was found for this map. Ships cannot move.",
      "The campaign file names no map. Please select or create another campaign.",
      "Your squadron's aircraft cannot be flown by the player. The campaign has ended.",
      "The program folder must be the folder that holds tavrek.exe. Please select it again.",
      "The aircraft <PLANE> of squadron <SQUAD> is not installed in the game; the squadron "
      "gets another aircraft type.",
      "",
      "Your squadron has no home base. Please choose a base for it in the squadron editor.",
      "Please create or select a campaign before continuing.",
      "Warning: The active campaign is for the \"Off-Line Career\" mode with \"Replace Career "
      "Generator\" ticked. Please tick both in Tavrek's Mode menu or select another campaign "
      "before generating a mission.",
      "Warning: The active campaign is for \"Coop Campaign Mode\". Please activate Tavrek's Coop "
      "Campaign mode or select another campaign before generating a mission.",
      "Warning: A career campaign must be chosen in IL-2's pilot career screen before generating "
      "any missions while Tavrek replaces the game's career generator (\"Off-Line Career\" with "
      "\"Replace Career Generator\"). That or untick \"Replace Career Generator\".",
      "This nationality/service is not active in game. Please select a different "
      "nationality/service.",
      "Your squadron's new aircraft cannot be flown by the player. Please choose a flyable "
      "aircraft type.",
      "This base does not suit the squadron: seaplanes need a water base, other aircraft a "
      "land base.",
      "Another squadron already has this name. Please choose a different name.",
      "New campaigns cannot be created in Off-Line Career mode while the game's career "
      "generator is not replaced. Switch on the career generator replacement or choose another "
      "mode.",
      "Warning: The campaign create option is not for the \"In-Game Replacement\" option. Create "
      "a new career using the Multiplayer Campaign Mode in \"Forgotten Battles\".",
      "Another ground unit already has this name. Please choose a different name.",
      "A campaign cannot be exported into its own folder.",
      "Only on-line co-op campaigns (without the co-op generator replacement) and dogfight "
      "campaigns can be exported.",
  };
  return kTexts;
}
