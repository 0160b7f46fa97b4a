#pragma once

#include <string>

#include "campaign_data/fixed_table.h"
#include "campaign_data/short_text.h"

// One squadron of the campaign (index 0 is the player's squadron). Values are held as the text
// of squadrons.tavrek and converted where used; most are a code, a count or a name, each kept
// within the record. A field that is a count, a code or a digit in nearly every campaign, or
// that is empty for the squadrons a mission leaves on the ground, is a TinyText; a name or a
// file name, most of which take 8 to 15 characters, a ShortText.
struct SquadronEntry {
  // Identity and strength (squadrons.tavrek).
  ShortText SquadronName;  // empty marks a blank entry
  TinyText PlanesAvailable;
  TinyText PlanesMax;
  TinyText PlanesLost;  // the squadron's minimum strength
  int PlanesExtra = 0;  // size of each flight; 0 lets the side's flight size decide
  TinyText SquadronSkill;
  ShortText SquadronBaseClass;
  ShortText SquadronActive;
  TinyText SquadronAI;
  ShortText SquadronMarkings;
  ShortText SquadronSkin;
  TinyText SquadronWeapons;
  ShortText SquadronHomeBase;
  TinyText SquadronRadio;
  ShortText SquadronClass;
  TinyText PlanesFlight;
  ShortText SquadronFuel;
  ShortText SquadronNation;
  ShortText SquadronFullName;
  ShortText SquadronPlaneText;  // the aircraft text the squadron editor shows

  // Aircraft-type data copied from the class table.
  TinyText SquadronArmy;
  ShortText SquadronRole;
  TinyText SquadronFlyable;
  ShortText TypeDescription;
  ShortText TypeDescriptionAtLoad;
  TinyText TypeDefaultWeapons;
  TinyText TypePayload2;
  TinyText TypePayload3;
  TinyText TypePayload4;
  ShortText TypePayload5;
  ShortText TypePayload6;
  int TypeServiceStart = 0;
  int TypeServiceEnd = 0;
  TinyText TypeUpgrade;
  TinyText TypeDowngrade;
  int TypeUpgradeDate = 999999;
  ShortText TypeGameName;
  ShortText TypeTransitAlt;
  ShortText TypeCruiseSpeed;
  TinyText TypeRange;
  ShortText TypeIngressSpeed;

  // The coming mission, refilled by every plan.
  TinyText SquadronInMission;
  TinyText SquadronTaskCode;
  TinyText SquadronMissionType;
  TinyText SquadronBriefing;
  TinyText SquadronInfoText;  // entry 0: the Russian properties text of the mission
  int SquadronTargetLocation = -1;
  int SquadronMoveKind = 0;  // 0 stays, 2 moves to SquadronNewBase in this mission
  TinyText SquadronNewBase;
  TinyText SquadronTakeOffLeg;
  TinyText SquadronJoinLeg;
  TinyText SquadronRendezvousLeg;
  TinyText SquadronHalfWayLeg;
  TinyText SquadronTargetLeg;
  TinyText SquadronReturnLeg;
  TinyText SquadronLandingLeg;
  TinyText DowngradeFlag;
  TinyText DowngradePaint;

  // Escort links and target object of the coming mission (-1: none).
  int SquadronEscortOf = -1;    // the squadron this one escorts
  int SquadronEscortedBy = -1;  // the squadron escorting this one
  TinyText SquadronTargetObject;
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
