/*
 * Gives roster pilots of every squadron up to LastSquadron, except those marked "^", an extra
 * sortie whenever form.Random(3) returns zero, then saves the roster once through SavePilot.
 */
#include "mission_results/extra_sorties.h"

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_results/event_text.h"
#include "mission_results/pilot_roster.h"

void BonusNPCMissions(TMainForm& form) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      PilotEntry& pilot = form.PilotRoster[RosterIndex(s, slot)];
      // "^" is the human pilot's on-line marker, so these pilots never get a bonus sortie.
      if (pilot.RosterMarker == "^") continue;
      if (form.Random(3) != 0) continue;
      // A count that is no number starts again from nothing.
      pilot.RosterSorties = StrToIntDef(Trim(pilot.RosterSorties), -1) < 0
                                ? "001"
                                : NextCount(pilot.RosterSorties.str());
    }
  }
  SavePilot(form, 0);
}
