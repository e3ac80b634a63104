/*
 * Fills registered settings from configuration text, and lists them as lines or JSON. An
 * assignment goes to the virtual set; if no setting takes it, it waits in unknownSettings until
 * addSetting or reapplyUnknownSettings claims it. Aliases share one map with the real names, so
 * the listings skip them to show a setting once.
 */
#include "libutil/config.hpp"

#include <vector>

#include <nlohmann/json.hpp>

#include "libutil/include-chain.hpp"
#include "libutil/logging.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

/// Splits off the first word. Neither half has blanks around it.
std::pair<std::string, std::string> firstWord(std::string_view text) {
    const std::string trimmed = trim(text);
    // Without a blank, find_first_of gives npos. The minimum turns that into the whole length, so
    // the second half is empty.
    const size_t end = std::min(trimmed.find_first_of(" \t"), trimmed.size());
    return {trimmed.substr(0, end), trim(trimmed.substr(end))};
}

}  // namespace

void AbstractConfig::applyConfig(const std::string& contents, const std::string& path) {
    applyLines(contents, path, IncludeChain());
}

void AbstractConfig::applyConfigFile(const Path& path) {
    applyInclude(path, IncludeChain());
}

void AbstractConfig::applyInclude(const Path& path, const IncludeChain& chain) {
    // The extended chain goes only to this file's own lines, and the caller keeps its chain for
    // the includes that follow.
    applyLines(readFile(path), path, chain.enter(path));
}

void AbstractConfig::applyLines(std::string_view contents, const std::string& path, const IncludeChain& chain) {
    for (const auto& line : tokenizeString<Strings>(contents, "\n")) {
        // From "editor = vi -n" this makes "editor" and "= vi -n", which the next split turns into
        // "=" and "vi -n". The blanks around "=" are required: "editor=vi" is a single word and
        // ends in the UsageError. A "#" cuts the line even inside a value.
        const auto [name, rest] = firstWord(line.substr(0, line.find('#')));
        if (name.empty()) continue;

        if (const auto [sign, value] = firstWord(rest); sign == "=") {
            if (!set(name, value)) unknownSettings[name] = value;
        } else if (name == "include" && !rest.empty()) {
            // The file is applied right here, so lines after the include can replace its values.
            applyInclude(absPath(rest, dirOf(path)), chain);
        } else {
            throw UsageError("line '%s' of '%s' is neither an assignment nor an include", line, path);
        }
    }
}

void AbstractConfig::warnUnknownSettings() {
    for (const auto& [name, value] : unknownSettings)
        logger->warn(fmt("unknown setting '%s'", name));
}

void AbstractConfig::reapplyUnknownSettings() {
    // If set throws, the entries claimed before are already gone, while the failing one and those
    // after it remain.
    std::erase_if(unknownSettings, [&](const auto& entry) { return set(entry.first, entry.second); });
}

void Config::addSetting(AbstractSetting* setting) {
    // The name comes last, so that an initial value under it wins over one under an alias.
    std::vector<std::string> keys(setting->aliases.begin(), setting->aliases.end());
    keys.push_back(setting->name);

    // Whatever can fail comes first: a setting whose constructor throws must not stay registered.
    for (const auto& key : keys) {
        if (settings.contains(key)) throw Error("there is already a setting named '%s'", key);
        // With "vim" waiting under the alias "ed" and "nano" under the name "editor", set runs
        // twice and "nano" stays. Nothing is erased yet, so a failure keeps both assignments.
        if (const auto* initial = get(unknownSettings, key)) setting->set(*initial);
    }
    for (const auto& key : keys) {
        // An alias equal to the name comes up twice. Neither entry is marked as an alias, and
        // emplace ignores the second.
        settings.emplace(key, SettingData(key != setting->name, setting));
        unknownSettings.erase(key);
    }
}

bool Config::set(const std::string& name, const std::string& value) {
    const auto* data = get(settings, name);
    // For strings this leaves `overridden` alone, so getSettings with overriddenOnly does not list
    // a value just because it was set from text.
    if (data) data->setting->set(value);
    return data != nullptr;
}

void Config::getSettings(std::map<std::string, SettingInfo>& res, bool overriddenOnly) {
    for (const auto& [name, data] : settings)
        if (!data.isAlias && (!overriddenOnly || data.setting->overridden))
            res[name] = {data.setting->to_string(), data.setting->description};
}

void Config::resetOverridden() {
    for (const auto& [name, data] : settings)
        data.setting->overridden = false;
}

nlohmann::json Config::toJSON() {
    // Starting from an object makes an empty configuration yield {} and not null.
    auto object = nlohmann::json::object();
    for (const auto& [name, data] : settings)
        if (!data.isAlias) object[name] = data.setting->toJSONObject();
    return object;
}

std::string Config::toKeyValue() {
    std::string lines;
    for (const auto& [name, data] : settings)
        if (!data.isAlias) lines += fmt("%s = %s\n", name, data.setting->to_string());
    return lines;
}

void Config::convertToArgs(Args& args, const std::string& category) {
    for (const auto& [name, data] : settings)
        if (!data.isAlias) data.setting->convertToArg(args, category);
}

AbstractSetting::AbstractSetting(const std::string& name, const std::string& description,
                                 const std::set<std::string>& aliases)
    : name(name), description(chomp(description) + '\n'), aliases(aliases), created(123) {}

std::map<std::string, nlohmann::json> AbstractSetting::toJSONObject() {
    return {{"aliases", aliases}, {"description", description}};
}

void AbstractSetting::convertToArg(Args& /*args*/, const std::string& /*category*/) {
    throw Error("setting '%s' cannot become a flag: this library has no command-line parser", name);
}

template <>
void BaseSetting<std::string>::set(const std::string& text, bool append) {
    if (append) throw UsageError("setting '%s' cannot be appended to", name);
    // This bypasses the virtual assign, so a subclass that replaces assign does not see values
    // taken from text.
    value = text;
}

template <>
bool BaseSetting<std::string>::isAppendable() {
    return false;
}

template <>
std::string BaseSetting<std::string>::to_string() const {
    return value;
}

template <>
std::map<std::string, nlohmann::json> BaseSetting<std::string>::toJSONObject() {
    auto object = AbstractSetting::toJSONObject();
    object["value"] = value;
    object["defaultValue"] = defaultValue;
    object["documentDefault"] = documentDefault;
    return object;
}

template <>
void BaseSetting<std::string>::convertToArg(Args& args, const std::string& category) {
    AbstractSetting::convertToArg(args, category);
}

}  // namespace kox
