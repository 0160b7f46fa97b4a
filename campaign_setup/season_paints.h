#pragma once

class TMainForm;

// The squadrons fly the paint of the season: when the campaign's map and month come to another
// season than the one their paints were given for (a Stalingrad campaign passing into December),
// every squadron and its pilots take the new season's standard paint, and the run log says so.
// The season the paints were given for is kept in campaign.tavrek ("[PaintSeason]"); a campaign
// file without it had them given for the season of the date it holds. Sets MapSeason to the
// season of the campaign's date.
void SeasonChange(TMainForm& form);

// Notes in campaign.tavrek that the squadrons' paints are those of the current MapSeason (as a
// transfer to another battle gives them).
void KeepPaintSeason(TMainForm& form);
