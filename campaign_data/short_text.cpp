#include "campaign_data/short_text.h"

// The assignments that take a block or give one up, kept out of the places that assign a field:
// those are many, and nearly all of them give a short text to a field that holds none.

template class InPlaceText<16>;

TinyText& TinyText::AssignOtherwise(std::string_view text) {
  if (!OnHeap()) {
    Take(text);
    return *this;
  }
  std::uint32_t* const old = Block();
  if (text.size() == *old) {
    std::memmove(HeapText(old), text.data(), text.size());
    return *this;
  }
  Take(text);
  delete[] old;
  return *this;
}
