#include "creator/realmling_writer.h"

#include <filesystem>

#include "common/key_file.h"

namespace velmora {

namespace {

constexpr std::string_view kTransparentSuffix = "_transparent.gif";
constexpr std::string_view kWhiteSuffix = "_white.jpg";

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

// Copies one chosen picture onto its place; empty text when it went well.
std::string CopyPicture(Platform& platform, const std::string& from, const std::string& to,
                        std::string_view which) {
  if (from.empty()) {
    return "No image with " + std::string(which) + " background was chosen, so " + to +
           " could not be written.";
  }
  // A picture chosen from the realmlings folder under its final name is already in place.
  if (SameFile(from, to)) return {};
  if (!platform.CopyFileOver(from, to)) {
    return "The image with " + std::string(which) + " background could not be copied from " + from +
           " to " + to + ".";
  }
  return {};
}

}  // namespace

std::string RealmlingKeyFileName(const std::string& name) { return name + ".dat"; }
std::string RealmlingTransparentName(const std::string& name) {
  return name + std::string(kTransparentSuffix);
}
std::string RealmlingWhiteName(const std::string& name) { return name + std::string(kWhiteSuffix); }

std::vector<std::pair<std::string, std::string>> RealmlingKeyValues(const RealmlingRecord& record) {
  std::vector<std::string> values = {record.name, std::to_string(record.mapId), record.mapText};
  for (const std::string& resource : record.resources) values.push_back(resource);
  values.push_back(record.farms);
  values.push_back(record.hospitals);
  values.push_back(std::to_string(record.stateResidence));
  values.push_back(record.locationX);
  values.push_back(record.locationY);
  values.push_back(std::to_string(record.military));
  values.push_back(std::to_string(record.politicalSystemId));
  values.push_back(std::to_string(record.religionId));
  values.push_back(std::to_string(record.economicBlockId));
  values.push_back(record.facebookPage);
  values.push_back(RealmlingTransparentName(record.name));
  values.push_back(RealmlingWhiteName(record.name));

  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(kRealmlingKeys.size());
  for (std::size_t i = 0; i < kRealmlingKeys.size(); ++i) {
    keys.emplace_back(std::string(kRealmlingKeys[i]), values[i]);
  }
  return keys;
}

std::string RealmlingNameProblem(const std::string& name) {
  bool plain = IsPlainFileName(RealmlingKeyFileName(name)) &&
               IsPlainFileName(RealmlingTransparentName(name)) &&
               IsPlainFileName(RealmlingWhiteName(name));
  // The key file trims blanks around a value, takes off quotes around it and keeps only the
  // Western European letters of its code page: a name that changes on the way would no longer
  // lead to its own pictures.
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  bool trimmed = name.empty() || (!blank(name.front()) && !blank(name.back()));
  bool quoted = name.size() >= 2 && (name.front() == '\'' || name.front() == '"') &&
                name.back() == name.front();
  bool codePage = Cp1252ToUtf8(Utf8ToCp1252(name)) == name;
  if (plain && trimmed && !quoted && codePage) return {};
  return "The realmling was not generated: \"" + name +
         "\" cannot be used to name its files. Choose a name in Western European letters, "
         "without / or \\, without blanks at its start or end, and not too long.";
}

RealmlingWriteResult WriteRealmling(const RealmlingRecord& record, const DataFolder& folder,
                                    Platform& platform) {
  RealmlingWriteResult result;
  result.failure = RealmlingNameProblem(record.name);
  if (!result.failure.empty()) return result;

  const std::string realmlings = folder.Realmlings();
  // A key file the listing shows under this name ("Upper.DAT") is the one that is updated:
  // a second one beside it would be skipped as a realmling already taken.
  const std::string keyFile = RealmlingKeyFile(folder, record.name);
  std::vector<KeyValue> keys;
  for (auto& [key, value] : RealmlingKeyValues(record)) {
    keys.push_back({std::move(key), std::move(value)});
  }
  // The key file is written once with all its keys; when that fails, no picture is copied.
  const WriteOutcome outcome = WriteKeys(keyFile, keys);
  if (!outcome.Ok()) {
    result.failure = "The realmling was not generated. " + outcome.failure;
    return result;
  }
  result.keysWritten = true;

  const std::string transparentTarget = realmlings + "/" + RealmlingTransparentName(record.name);
  const std::string whiteTarget = realmlings + "/" + RealmlingWhiteName(record.name);

  // A white picture chosen as the very file that the transparent copy replaces is set aside
  // first, so that it is not lost before it is copied.
  std::string whiteSource = record.whiteFile;
  std::string staged;
  if (!whiteSource.empty() && SameFile(whiteSource, transparentTarget)) {
    staged = whiteTarget + ".staging";
    if (platform.CopyFileOver(whiteSource, staged)) whiteSource = staged;
  }

  result.failure = CopyPicture(platform, record.transparentFile, transparentTarget, "transparent");
  if (result.failure.empty()) {
    result.failure = CopyPicture(platform, whiteSource, whiteTarget, "white");
  }
  if (!staged.empty()) {
    std::error_code error;
    std::filesystem::remove(staged, error);
  }
  result.written = result.failure.empty();
  return result;
}

}  // namespace velmora
