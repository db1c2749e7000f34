#ifndef ENGINEOPTIONS_H
#define ENGINEOPTIONS_H

#include <string>
#include <utility>
#include <vector>

using EngineOptions = std::vector<std::pair<std::string, std::string>>;

// Reads "--name=value" arguments (and "--name" as "true") after argv[0].
EngineOptions parseArguments(int argc, char **argv);
// Reads a configuration file of "name=value" lines; "#" starts a comment.
// A missing file gives no options.
EngineOptions readConfFile(const std::string &path);
// Value of the last option called name, or "".
std::string optionValue(const EngineOptions &options, const std::string &name);
// Drops every option called name.
void dropOption(EngineOptions &options, const std::string &name);

#endif // ENGINEOPTIONS_H
