#pragma once

class TMainForm;
struct CampaignListEntry;
struct LocationEntry;

// Who holds each map location when a campaign starts, from its section of the campaign list:
// the side line gives every place to one side and the Locale places to the other; the zones
// and the two further places have fixed owners; the front centre is contested with 50 troops
// of each side; held places start with 20 troops of their owner (50 Axis troops on the
// island maps of the Pacific). Sets the front centre's index and position.
void SetStartTerritory(TMainForm& form, const CampaignListEntry& entry);

// The troops a place starts a battle with, by its owner as SetStartTerritory gives them: 20 of
// the side that holds it (50 Axis troops on the island maps), 50 of each side at a contested
// front centre, none anywhere else.
void SetStartTroops(const TMainForm& form, LocationEntry& location);
