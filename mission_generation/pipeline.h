#pragma once

class PassGuard;
class TMainForm;

// The between-mission pipeline.

// Runs the passes that make the next mission: one, or two at the pace "Moderate" and three at
// "Fast" (one for the first mission of a new campaign, and in the replaced career generator's
// mode without arguments). Before the passes the grand-campaign check scores the flown mission;
// between them the ground war is fought and computer pilots fly extra sorties; after them the
// target list and the territory are rebuilt. All of it is one unit, all or nothing for the files
// it writes (pass_guard.h): a step that raises, in any pass, leaves them as they were before the
// first pass and ends the run.
void BetweenMissionCompiler(TMainForm& form);
// One pass of the pipeline; passes count down and pass 1 runs last. Each pass reloads the
// campaign files, scores the mission just flown if this pass is the one that does that, moves
// the campaign on, then plans, builds and installs one mission. Pass 1 leaves the territory
// files to the rebuild after the passes. `guard` is the unit's, which keeps the files of the
// campaign folder the pass finds.
void MissionCompiler(TMainForm& form, int pass, PassGuard& guard);
// Generate Mission button and menu item: clears the run log and runs the pipeline.
void MissionButtonClick(TMainForm& form);
