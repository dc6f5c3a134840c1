// The command line of the project's tools, read the same way by each:
//
//   --name VALUE, --name=VALUE   an option that takes a value (the last one given counts, or,
//                                for a repeatable option, each one given is kept in order)
//   --name                       a flag
//   -x                           the short form an option may have ("-x VALUE" for a value)
//   --                           ends the options: every later argument is positional
//   -h, --help                   prints the usage on standard output; the tool exits 0
//                                without doing anything else
//
// Any other argument starting with "-" and a letter, or with "--", is an unknown option: the
// tool prints "TOOL: unknown option ARG" and the usage on standard error and exits 2, as it
// does when a value is missing or a flag is given one. "-" alone and negative numbers such as
// "-1" are positional arguments.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tamlor {

class ToolOptions {
 public:
  // program: the tool's name, starting each message; usage: the whole usage
  // text, ending in a newline.
  ToolOptions(std::string program, std::string usage);

  // A flag, set to true when given. shortName is one letter or empty.
  ToolOptions& Flag(const std::string& name, bool* target, char shortName = 0);
  // An option with a value; missing names what is missing ("a file name").
  ToolOptions& Value(const std::string& name, std::string* target, const std::string& missing,
                     char shortName = 0);
  // An option with a value that may be given several times: each value is
  // appended to target in the order given.
  ToolOptions& Values(const std::string& name, std::vector<std::string>* target,
                      const std::string& missing, char shortName = 0);

  // Reads the arguments (without the program's name) and fills the targets
  // and positional. Returns the status the tool exits with when it must stop
  // here: 0 after the usage asked for, 2 after bad usage (the message written);
  // nothing when the tool goes on.
  std::optional<int> Parse(const std::vector<std::string>& args,
                           std::vector<std::string>& positional, std::ostream& out,
                           std::ostream& err) const;
  std::optional<int> Parse(int argc, char** argv, std::vector<std::string>& positional) const;

  // For a tool's own checks of the arguments: prints "TOOL: message" and the
  // usage on err and returns 2.
  int UsageError(const std::string& message, std::ostream& err) const;
  int UsageError(const std::string& message) const;

  const std::string& Usage() const { return usage_; }

 private:
  struct Option {
    std::string name;
    char shortName;
    bool* flag;
    std::string* value;
    std::string missing;
    std::vector<std::string>* values = nullptr;
  };
  const Option* Find(const std::string& arg) const;
  static void Store(const Option& option, const std::string& value);

  std::string program_;
  std::string usage_;
  std::vector<Option> options_;
};

}  // namespace tamlor
