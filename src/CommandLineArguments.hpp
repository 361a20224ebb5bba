#pragma once
// The command line of one run, filled by readArguments.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CommandLineArguments {
 public:
  bool isHelp() const { return help_; }
  bool isDevMode() const { return devMode_; }
  bool isBulkUpdate() const { return bulkUpdate_; }
  const std::optional<std::string>& getInputFilename() const { return inputFilename_; }
  const std::optional<std::string>& getOutputFilename() const { return outputFilename_; }
  const std::optional<std::string>& getConfigDataFilename() const { return configDataFilename_; }
  bool isValidateFile() const { return validateFile_; }
  bool isJsonOutput() const { return jsonOutput_; }
  bool isQuietMode() const { return quietMode_; }
  bool isVersionInfo() const { return versionInfo_; }

  void setHelp(bool value) { help_ = value; }
  void setDevMode(bool value) { devMode_ = value; }
  void setBulkUpdate(bool value) { bulkUpdate_ = value; }
  void setInputFilename(std::optional<std::string> value) { inputFilename_ = std::move(value); }
  void setOutputFilename(std::optional<std::string> value) { outputFilename_ = std::move(value); }
  void setConfigDataFilename(std::optional<std::string> value) { configDataFilename_ = std::move(value); }
  void setValidateFile(bool value) { validateFile_ = value; }
  void setJsonOutput(bool value) { jsonOutput_ = value; }
  void setQuietMode(bool value) { quietMode_ = value; }
  void setVersionInfo(bool value) { versionInfo_ = value; }

  // Parses the arguments (as the process received them) into this record, printing the parse
  // error with the option list, the usage guide of -h, or the missing-input error of -v.
  // Answers the exit status when the run ends here, none when it goes on.
  std::optional<int> readArguments(const std::vector<std::string>& args);

  bool operator==(const CommandLineArguments&) const = default;
  std::size_t hashCode() const;
  // "CommandLineArguments(help=false, devMode=false, ..., versionInfo=false)"; absent texts are "null".
  std::string toString() const;

 private:
  bool help_ = false;
  bool devMode_ = false;
  bool bulkUpdate_ = false;
  std::optional<std::string> inputFilename_;
  std::optional<std::string> outputFilename_;
  std::optional<std::string> configDataFilename_;
  bool validateFile_ = false;
  bool jsonOutput_ = false;
  bool quietMode_ = false;
  bool versionInfo_ = false;
};
