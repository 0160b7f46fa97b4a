#pragma once

// Where lines end in a text: the one scan every split of a file or message text goes through.

// The first CR or LF in [from, end); `end` when there is none. Looks at sixteen bytes a step
// where the processor can, so a line costs about one step however its line end is written.
const char* FindLineBreak(const char* from, const char* end);
// The first byte in [from, end) below 0x20 other than a tab: a CR or LF, or a control character
// that no line of text holds; `end` when there is none.
const char* FindLineBreakOrControl(const char* from, const char* end);
