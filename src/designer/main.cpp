// korvane-designer: the whole design report of the LC output filter, live,
// in a window of its own (see Program.h and man korvane-designer).

#include "designer/Program.h"

int main(int argc, char** argv) {
    return korvane::designer::RunDesigner(argc, argv);
}
