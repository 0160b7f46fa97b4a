#pragma once

#include <string>

class TMainForm;

// An editor that opens scores the flight flown since the last scoring, as Generate Mission
// would, and says so as Generate Mission does.

// The results pass run for the editor named `editor` ("the Squadron Editor"), as one unit of
// work (pass_guard.h): every file it changes is changed, or none is. When it scored a flight the
// roster is put in flight order again. Only a scored flight is kept to be told:
// ShowScoringOutcome (scoring_outcome.h) shows it once the editor has set its own title and
// description.
void ScoreFlightForEditor(TMainForm& form, const std::string& editor);
