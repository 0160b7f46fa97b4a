#pragma once

#include <string>

#include "campaign_data/fixed_table.h"
#include "campaign_data/short_text.h"

// One squadron of the campaign (index 0 is the player's squadron). Values are held as the text
// of squadrons.tavrek and converted where used; most are a code, a count or a name, each kept
// within the record.
struct SquadronEntry {
  // Identity and strength (squadrons.tavrek).
  ShortText SquadronName;  // empty marks a blank entry
  ShortText PlanesAvailable;
  ShortText PlanesMax;
  ShortText PlanesLost;  // the squadron's minimum strength
  int PlanesExtra = 0;   // size of each flight; 0 lets the side's flight size decide
  ShortText SquadronSkill;
  ShortText SquadronBaseClass;
  ShortText SquadronActive;
  ShortText SquadronAI;
  ShortText SquadronMarkings;
  ShortText SquadronSkin;
  ShortText SquadronWeapons;
  ShortText SquadronHomeBase;
  ShortText SquadronRadio;
  ShortText SquadronClass;
  ShortText PlanesFlight;
  ShortText SquadronFuel;
  ShortText SquadronNation;
  ShortText SquadronFullName;
  ShortText SquadronPlaneText;  // the aircraft text the squadron editor shows

  // Aircraft-type data copied from the class table.
  ShortText SquadronArmy;
  ShortText SquadronRole;
  ShortText SquadronFlyable;
  ShortText TypeDescription;
  ShortText TypeDescriptionAtLoad;
  ShortText TypeDefaultWeapons;
  ShortText TypePayload2;
  ShortText TypePayload3;
  ShortText TypePayload4;
  ShortText TypePayload5;
  ShortText TypePayload6;
  int TypeServiceStart = 0;
  int TypeServiceEnd = 0;
  ShortText TypeUpgrade;
  ShortText TypeDowngrade;
  int TypeUpgradeDate = 999999;
  ShortText TypeGameName;
  ShortText TypeTransitAlt;
  ShortText TypeCruiseSpeed;
  ShortText TypeRange;
  ShortText TypeIngressSpeed;

  // The coming mission, refilled by every plan.
  ShortText SquadronInMission;
  ShortText SquadronTaskCode;
  ShortText SquadronMissionType;
  ShortText SquadronBriefing;
  ShortText SquadronInfoText;  // entry 0: the Russian properties text of the mission
  int SquadronTargetLocation = -1;
  int SquadronMoveKind = 0;  // 0 stays, 2 moves to SquadronNewBase in this mission
  ShortText SquadronNewBase;
  ShortText SquadronTakeOffLeg;
  ShortText SquadronJoinLeg;
  ShortText SquadronRendezvousLeg;
  ShortText SquadronHalfWayLeg;
  ShortText SquadronTargetLeg;
  ShortText SquadronReturnLeg;
  ShortText SquadronLandingLeg;
  ShortText DowngradeFlag;
  ShortText DowngradePaint;

  // Escort links and target object of the coming mission (-1: none).
  int SquadronEscortOf = -1;    // the squadron this one escorts
  int SquadronEscortedBy = -1;  // the squadron escorting this one
  ShortText SquadronTargetObject;
  int SquadronTargetColumn = -1;  // the friendly column a column-defence flight covers
  // Cover of a squadron's target by a fighter flying there on its own, both ways.
  int TargetCoverOf = -1;    // the fighter covering this squadron's target
  int SquadronCoverOf = -1;  // the squadron whose target this fighter covers
  // Interceptions and patrols over an attacked target, both ways.
  int SquadronInterceptLink = -1;  // the fighter set against this squadron
  int SquadronInterceptOf = -1;    // the squadron this fighter intercepts or patrols against
};

inline constexpr int kSquadronCapacity = 1029;
using SquadronTableType = FixedTable<SquadronEntry, kSquadronCapacity>;
