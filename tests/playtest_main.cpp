/*
 * Hands the command line to Run and returns its exit status.
 */
#include "playtest/run.h"

int main(int argc, char** argv) {
    return Playtest::Run(argc, argv);
}
