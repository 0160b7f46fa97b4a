#pragma once

class TMainForm;

// Territory ownership.

void ReadTerritory(TMainForm& form);
void SetTgtNation(TMainForm& form, int mode);
// Writes territory.tavrek and locations.tavrek from owners and troops.
void DefineTerritory(TMainForm& form);
// DefineTerritory for a step whose territory files are written again before anything reads
// them: the table is set as DefineTerritory sets it, and the files are left as they are. A map
// without locations goes the whole way.
void DefineTerritoryInMemory(TMainForm& form);

// Writes the territory files a TerritoryWriteBehind holds back, if any: for a step that reads
// them from the disk, or copies them, while one is open.
void WritePendingTerritoryFiles(TMainForm& form);

// While one lives (they may nest), DefineTerritory keeps the files it defines instead of writing
// them, each definition replacing the one before: a unit of work that defines the territory
// several times writes the files once. ReadTerritory writes what is kept before it reads.
// Complete on the outermost one writes what is kept; a unit that ends without completing (it
// failed, and its files are put back) writes nothing.
class TerritoryWriteBehind {
 public:
  explicit TerritoryWriteBehind(TMainForm& form);
  ~TerritoryWriteBehind();
  TerritoryWriteBehind(const TerritoryWriteBehind&) = delete;
  TerritoryWriteBehind& operator=(const TerritoryWriteBehind&) = delete;

  void Complete();

 private:
  TMainForm& form_;
};
