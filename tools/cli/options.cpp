/*
 * Matches command-line arguments against a list of registered options and writes the results
 * straight into the caller's variables. Flag, Value and Values must be called before Parse and
 * keep only pointers, so the targets have to outlive it. Parse works from left to right and stops
 * at the first error or help request, by which time targets of earlier arguments are already set.
 * Its result is an exit status, or nothing when the tool should go on.
 */
#include "tools/cli/options.h"

#include <cctype>
#include <iostream>
#include <ostream>

namespace tamlor {
namespace {

// "-" followed by a letter, or "--" followed by anything.
bool LooksLikeOption(const std::string& arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  // The cast keeps bytes from 0x80 up non-negative, as isalpha requires.
  return arg[1] == '-' || std::isalpha(static_cast<unsigned char>(arg[1]));
}

}  // namespace

void ToolOptions::Store(const Option& option, const std::string& value) {
  // Parse deals with flags before calling this, so when values is null, value is set.
  if (option.values != nullptr)
    option.values->push_back(value);
  else
    *option.value = value;
}

ToolOptions::ToolOptions(std::string program, std::string usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

ToolOptions& ToolOptions::Flag(const std::string& name, bool* target, char shortName) {
  options_.push_back({name, shortName, target, nullptr, {}});
  return *this;
}

ToolOptions& ToolOptions::Value(const std::string& name, std::string* target,
                                const std::string& missing, char shortName) {
  options_.push_back({name, shortName, nullptr, target, missing});
  return *this;
}

ToolOptions& ToolOptions::Values(const std::string& name, std::vector<std::string>* target,
                                 const std::string& missing, char shortName) {
  options_.push_back({name, shortName, nullptr, nullptr, missing, target});
  return *this;
}

const ToolOptions::Option* ToolOptions::Find(const std::string& arg) const {
  for (const Option& option : options_) {
    if (arg == "--" + option.name) return &option;
    // The size test means short options cannot be bundled: "-ab" is not read as "-a -b".
    if (option.shortName != 0 && arg.size() == 2 && arg[1] == option.shortName) return &option;
  }
  return nullptr;
}

std::optional<int> ToolOptions::Parse(const std::vector<std::string>& args,
                                      std::vector<std::string>& positional, std::ostream& out,
                                      std::ostream& err) const {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !LooksLikeOption(arg)) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      out << usage_;
      return 0;
    }
    // "--name=value"
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    // Without "=", equals is npos and the whole argument is the name. The first "=" splits, so
    // "--out=a=b" gives "--out" and "a=b".
    const std::string name = arg.substr(0, equals);
    const Option* option = Find(name);
    if (option == nullptr) return UsageError("unknown option " + arg, err);
    if (option->flag != nullptr) {
      if (equals != std::string::npos) return UsageError(name + " takes no value", err);
      *option->flag = true;
    } else if (equals != std::string::npos) {
      Store(*option, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so "-1" or even "--" can be a value.
      // The increment keeps it from being read again.
      Store(*option, args[++i]);
    } else {
      return UsageError(name + " needs " + option->missing, err);
    }
  }
  return std::nullopt;
}

std::optional<int> ToolOptions::Parse(int argc, char** argv,
                                      std::vector<std::string>& positional) const {
  // With argc 0 there is no program name to skip, and the range is empty.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return Parse(args, positional, std::cout, std::cerr);
}

int ToolOptions::UsageError(const std::string& message, std::ostream& err) const {
  err << program_ << ": " << message << "\n" << usage_;
  return 2;
}

int ToolOptions::UsageError(const std::string& message) const {
  return UsageError(message, std::cerr);
}

}  // namespace tamlor
