#pragma once

// What the program asks of an X server beyond what Qt does.

namespace korvane {

// X repeats a held key as pairs of a release and a press, and Qt tells such
// a pair from a real release only when the press has already arrived: often
// it has not, and a held Space clicked a button again and again. Asked for
// it, the server repeats the press alone and sends one release when the key
// is let go. Does nothing on other platforms.
void AskForPressOnlyKeyRepeat();

} // namespace korvane
