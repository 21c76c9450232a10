/*
 * Forwards typed reads and writes to the one shared UserDefault object and keeps no copy, so a
 * value set by one class is what the next read in another class gets. Getters pass no default of
 * their own and do not check that the key was written with the same type.
 */
#include "app/StoredSettings.h"

#include "engine/platform/UserDefault.h"

using engine::UserDefault;

bool StoredSettings::getBool(const std::string& key) {
    return UserDefault::getInstance()->getBoolForKey(key);
}

int StoredSettings::getInt(const std::string& key) {
    return UserDefault::getInstance()->getIntegerForKey(key);
}

float StoredSettings::getFloat(const std::string& key) {
    return UserDefault::getInstance()->getFloatForKey(key);
}

std::string StoredSettings::getString(const std::string& key) {
    return UserDefault::getInstance()->getStringForKey(key);
}

void StoredSettings::setBool(const std::string& key, bool value) {
    UserDefault::getInstance()->setBoolForKey(key, value);
    // Two settings changed in a row mean two flushes; nothing here batches them.
    UserDefault::getInstance()->flush();
}

void StoredSettings::setInt(const std::string& key, int value) {
    UserDefault::getInstance()->setIntegerForKey(key, value);
    UserDefault::getInstance()->flush();
}

void StoredSettings::setFloat(const std::string& key, float value) {
    UserDefault::getInstance()->setFloatForKey(key, value);
    UserDefault::getInstance()->flush();
}

void StoredSettings::setString(const std::string& key, const std::string& value) {
    UserDefault::getInstance()->setStringForKey(key, value);
    UserDefault::getInstance()->flush();
}
