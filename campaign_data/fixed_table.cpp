/*
 * Throws a ProgramError for an index outside the table or a run over two chunks, naming bounds as
 * first..last: capacity 100 shows 0..99.
 */
#include "campaign_data/fixed_table.h"

#include <string>

#include "platform/errors.h"

void ThrowIndexOutsideTable(int index, int capacity) {
  throw ProgramError("Table index " + std::to_string(index) + " outside 0.." +
                     std::to_string(capacity - 1) + ".");
}

void ThrowRunOverChunks(size_t begin, size_t end) {
  throw ProgramError("Table entries " + std::to_string(begin) + ".." + std::to_string(end - 1) +
                     " lie in two chunks of the table.");
}
