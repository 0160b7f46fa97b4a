#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

#include "campaign_data/damaged_files.h"
#include "mission_results/crew_table.h"
#include "mission_results/gunner_table.h"
#include "mission_results/name_tables.h"
#include "mission_results/pilot_roster_table.h"
#include "mission_results/results_pass_state.h"
#include "mission_results/roster_load_marks.h"
#include "mission_results/scoring_outcome.h"

class TextLines;

// The pilot roster and the texts the scoring of a mission leaves behind.
struct MissionResultsState {
  PilotRosterType PilotRoster;
  std::string PlayerName;
  std::string PlayerStatusLine;
  std::string PlayerLogText;
  std::string NewsText;
  std::string LossText;
  std::string PromotionText;
  RankAwardTableType RankAwardTable;  // rank and award names of the latest squadron asked for
  CityNameTableType CityNameTable;
  std::string DestroyedBridgeText;  // body of the mission's bridge section
  int PendingSwapSquadron = -1;     // first pick of a pilot exchange; -1 none
  int PendingSwapSlot = -1;
  // The pilot the pilot editor was opened on, as he was then: its Close/Save tells what of him
  // it saved.
  PilotEntry PilotBeforeEdit;

  // Human crewmen of on-line missions (gunner.tavrek); LastGunner 0: none.
  GunnerTableType GunnerTable;
  int LastGunner = 0;
  // The player's bomber crew (crew.tavrek) and the seats of his aircraft type.
  CrewPositionTableType CrewPositionTable;
  // The roster files as last read, each with what its read found wrong, so that a save over a
  // damaged file keeps the original first.
  LoadedFile PilotFileRead;
  LoadedFile PaintFileRead;
  LoadedFile NoseArtFileRead;
  LoadedFile GunnerFileRead;
  LoadedFile CrewFileRead;
  // The lines of events.dat a read of this run looked through and found without a damaged line
  // (events_file.h), while the reads share them.
  std::weak_ptr<const TextLines> EventsTextFoundClean;
  // What the last loads and save of the roster left, for the next load to go by.
  RosterLoadMarks RosterLoads;
  // Names of the campaign's own name files, by CustomNameCode; in force for a nation while its
  // CustomNameCount (lines read at the last load) is above 9.
  std::array<CustomNameList, kCustomNameCodes> CustomPilotNameLists;
  std::array<int, kCustomNameCodes> CustomNameCount{};
  // Nations whose missing rank or award file has been reported once in this run.
  std::set<std::string> MissingCareerFilesReported;

  // The results pass: the player's aircraft in the scored block and what became of him
  // (0; 1 killed or captured; 999 mission scrubbed), and what the pass keeps while it reads.
  std::string PlayerAircraftId;
  int PlayerLossStatus = 0;
  ResultsPassState ResultsPass;
  // What the scoring of this Generate Mission or editor came to, for the window.
  ScoringOutcome FlownMissionScoring;
  // The operation that runs the results pass ("the Squadron Editor"), for the campaign's note
  // of what scored a flight.
  std::string ScoringOperation;
  // While a campaign is opened for the window (HeldSeatChanges), the roster's player keeps his
  // seat and name: the game's pilot takes them in the next operation on the campaign.
  bool SeatChangesHeld = false;

  // The dogfight-server tool's loss figures of its last mission log, entry 1 Allied, 2 Axis:
  // planes, pilots, wagons, AAA, tanks, artillery, cars, ships.
  std::array<std::array<int, 8>, 3> DogfightCounters{};
};
