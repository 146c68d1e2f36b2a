/*
 * Copies argv into strings and returns runStartup's result as the exit code.
 */
#include "app/startup.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return korvane::runStartup(std::vector<std::string>(argv, argv + argc));
}
