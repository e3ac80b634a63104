#pragma once

#include <cassert>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "libutil/types.hpp"

/// Named settings that can be filled from text. A setting registers itself with its configuration:
///
///     struct MySettings : Config {
///         Setting<std::string> editor{this, "vi", "editor", "The program that edits files."};
///     };
///
/// Nothing here is thread-safe.
namespace kox {

class AbstractSetting;
class IncludeChain;

/// A command-line parser. This library has none, so whatever takes one throws Error.
class Args;

class AbstractConfig {
public:
    struct SettingInfo {
        std::string value;
        std::string description;
    };

    /// Sets the setting with this name or alias. Returns false, and does nothing, if there is none.
    virtual bool set(const std::string& name, const std::string& value) = 0;

    /// Adds each setting to `res`, under its name and not under its aliases.
    virtual void getSettings(std::map<std::string, SettingInfo>& res, bool overriddenOnly = false) = 0;

    virtual void resetOverridden() = 0;

    /// An object that describes each setting under its name.
    virtual nlohmann::json toJSON() = 0;

    /// A "name = value" line for each setting.
    virtual std::string toKeyValue() = 0;

    virtual void convertToArgs(Args& args, const std::string& category) = 0;

    /// Applies, in order, lines of the forms "name = value" and "include file"; "#" starts a comment.
    /// Assignments to unknown names are kept for settings that are registered later.
    /// `path` names the text in messages, and relative includes are taken from its directory.
    ///
    /// Throws UsageError for a line of another form, and Error for a file that cannot be read or that
    /// includes itself. The lines before it have taken effect by then.
    void applyConfig(const std::string& contents, const std::string& path = "<unknown>");
    void applyConfigFile(const Path& path);

    /// Logs a warning for each name that no setting has claimed.
    void warnUnknownSettings();

    /// Offers the unclaimed assignments to `set` once more.
    void reapplyUnknownSettings();

protected:
    explicit AbstractConfig(const StringMap& initials = {}) : unknownSettings(initials) {}
    ~AbstractConfig() = default;

    StringMap unknownSettings;

private:
    void applyLines(std::string_view contents, const std::string& path, const IncludeChain& chain);
    void applyInclude(const Path& path, const IncludeChain& chain);
};

/// A set of settings. It does not own them, and must not be used, except to destroy it, once one is gone.
class Config : public AbstractConfig {
public:
    struct SettingData {
        SettingData(bool isAlias, AbstractSetting* setting) : isAlias(isAlias), setting(setting) {}

        bool isAlias;
        AbstractSetting* setting;
    };

    /// A setting takes its value from `initials` when it is registered.
    explicit Config(const StringMap& initials = {}) : AbstractConfig(initials) {}

    /// Throws Error if the name or an alias is taken.
    void addSetting(AbstractSetting* setting);

    bool set(const std::string& name, const std::string& value) override;
    void getSettings(std::map<std::string, SettingInfo>& res, bool overriddenOnly = false) override;
    void resetOverridden() override;
    nlohmann::json toJSON() override;
    std::string toKeyValue() override;
    void convertToArgs(Args& args, const std::string& category) override;

private:
    std::map<std::string, SettingData> settings;
};

/// What a configuration needs of a setting, whatever the type of its value.
class AbstractSetting {
public:
    const std::string name;
    const std::string description;  ///< Ends with a newline.
    const std::set<std::string> aliases;

    /// Set to 123 by the constructor, to catch a setting that is destroyed without having been built.
    int created = 0;

    /// Whether the value was given by `override` since the last `resetOverridden`.
    bool overridden = false;

protected:
    friend Config;

    AbstractSetting(const std::string& name, const std::string& description, const std::set<std::string>& aliases);

    virtual ~AbstractSetting() { assert(created == 123); }

public:
    /// Takes a value from its text form. `append` is for appendable settings only.
    virtual void set(const std::string& value, bool append = false) = 0;

protected:
    virtual bool isAppendable() { return false; }

public:
    virtual std::string to_string() const = 0;

protected:
    virtual std::map<std::string, nlohmann::json> toJSONObject();
    virtual void convertToArg(Args& args, const std::string& category);
};

/// A setting with a value of type `T`. The library provides it for std::string.
template <typename T>
class BaseSetting : public AbstractSetting {
public:
    BaseSetting(const T& def, const bool documentDefault, const std::string& name, const std::string& description,
                const std::set<std::string>& aliases = {})
        : AbstractSetting(name, description, aliases),
          value(def),
          defaultValue(def),
          documentDefault(documentDefault) {}

    BaseSetting& operator=(const BaseSetting&) = delete;
    BaseSetting& operator=(BaseSetting&&) = delete;

    const T& get() const { return value; }
    operator const T&() const { return value; }
    operator T&() { return value; }

    bool operator==(const T& v) const { return value == v; }
    bool operator!=(const T& v) const { return value != v; }

    void set(const std::string& text, bool append = false) override;
    bool isAppendable() override;
    std::string to_string() const override;
    std::map<std::string, nlohmann::json> toJSONObject() override;
    void convertToArg(Args& args, const std::string& category) override;

    /// Changes the value, and leaves `overridden` alone.
    virtual void assign(const T& v) { value = v; }
    void operator=(const T& v) { assign(v); }

    /// Changes the value, and marks it as chosen on purpose.
    virtual void override(const T& v) {
        overridden = true;
        value = v;
    }

    /// Changes the value unless it is overridden.
    void setDefault(const T& v) {
        if (!overridden) value = v;
    }

protected:
    T value;
    const T defaultValue;
    const bool documentDefault;  ///< Whether documentation should show the default.
};

template <>
void BaseSetting<std::string>::set(const std::string& text, bool append);
template <>
bool BaseSetting<std::string>::isAppendable();
template <>
std::string BaseSetting<std::string>::to_string() const;
template <>
std::map<std::string, nlohmann::json> BaseSetting<std::string>::toJSONObject();
template <>
void BaseSetting<std::string>::convertToArg(Args& args, const std::string& category);

/// A setting that registers itself with a configuration.
template <typename T>
class Setting : public BaseSetting<T> {
public:
    Setting(Config* options, const T& def, const std::string& name, const std::string& description,
            const std::set<std::string>& aliases = {}, const bool documentDefault = true)
        : BaseSetting<T>(def, documentDefault, name, description, aliases) {
        options->addSetting(this);
    }

    Setting& operator=(const Setting&) = delete;
    Setting& operator=(Setting&&) = delete;

    void operator=(const T& v) { this->assign(v); }
};

}  // namespace kox
