/*
 * Hands the arguments, without the program's name, to `App::Run`.
 */
#include "app/run.h"

int main(int argumentCount, char** arguments) {
    return App::Run({arguments + 1, arguments + argumentCount});
}
