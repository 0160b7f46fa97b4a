// The player's log book in the game's career folder and the campaign's events log, each read
// and written again by the results pass once the campaign is loaded.

#include <cstddef>
#include <cstdint>

#include <string>

#include "app/main_form.h"
#include "fuzz/fuzz_campaign.h"
#include "mission_results/log_book.h"
#include "mission_results/pilot_events.h"

namespace {

const std::string kFiles[] = {"game/Missions/Campaign/UM/Tavrek/logbook.dat",
                              "campaign/Okinawa45/events.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ChosenFile file = ChooseFile(InputText(data, size), kFiles, std::size(kFiles));
  const bool log_book = file.name == kFiles[0];
  SharedProgramFolder().Run(file.name, file.bytes, [log_book](TMainForm& form) {
    LoadWholeCampaign(form);
    if (log_book) {
      LogBook(form);
    } else {
      WriteEventsLog(form);
    }
  });
  return 0;
}
