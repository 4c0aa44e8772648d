// velmora-fees' one word with its platform: a write to a pipe whose reader
// has gone fails, as any other failed write does, rather than end the
// process without a word. Not the fee library's.
#pragma once

void FailWritesToClosedPipes();
