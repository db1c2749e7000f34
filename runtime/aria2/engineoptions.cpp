/*
 * Collects options from the command line or a file as an ordered list of pairs, in which
 * duplicates are kept. Since optionValue searches from the back, a caller can append one list to
 * another to override it.
 */
#include "engineoptions.h"

#include <algorithm>
#include <fstream>

namespace {

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

EngineOptions parseArguments(int argc, char **argv)
{
    EngineOptions options;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string argument = argv[i];
        // Skips plain words, options with a single dash and a bare "--".
        if (argument.rfind("--", 0) != 0 || argument.size() < 3)
            continue;
        // Only the first = splits, so --a=b=c gives the value b=c.
        const auto equals = argument.find('=');
        if (equals == std::string::npos)
            options.emplace_back(argument.substr(2), "true");
        else
            options.emplace_back(argument.substr(2, equals - 2), argument.substr(equals + 1));
    }
    return options;
}

EngineOptions readConfFile(const std::string &path)
{
    EngineOptions options;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        // A # further along a line stays part of the value.
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        // Unlike on the command line, a name without = is ignored here rather than set to true.
        if (equals == std::string::npos)
            continue;
        const std::string name = trimmed(line.substr(0, equals));
        if (!name.empty())
            options.emplace_back(name, trimmed(line.substr(equals + 1)));
    }
    return options;
}

std::string optionValue(const EngineOptions &options, const std::string &name)
{
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    // An option set to an empty value gives the same result as a missing one.
    return std::string();
}

void dropOption(EngineOptions &options, const std::string &name)
{
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const auto &option) { return option.first == name; }),
                  options.end());
}
