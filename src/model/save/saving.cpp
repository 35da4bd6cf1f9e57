/*
 * Moves the game's state between GameData and the stores through a key table, which ties a field's
 * address to a name, a fallback and perhaps a range. A start checks the marker first:
 * loadGameLocal then either reads the saved fields or makes a first run, which ends by writing
 * that marker. Later, saveField writes one field and save_atEveryIntervals a fixed group, each
 * with a single flush at the end.
 */
#include <algorithm>

#include "model/game_data.h"
#include "model/numbers.h"
#include "model/rules/economy.h"
#include "model/save/key_table.h"

namespace {

void writeAndFlush(Surroundings& stores, const std::string& key, const save::Value& value) {
  save::write(stores, key, value);
  stores.flush();
}

// The field is found by its address, so the pointer must lead into this same data object, not to a
// copy of the value. The flush is left to the caller, who can then write several fields for one
// flush.
void writeField(const GameData& data, const void* field) {
  const save::Key& key = save::keyOf(data, field);
  save::write(data.surroundings(), key.name, key.field->valueIn(data));
}

// Clamps before the cast narrows the sum, so a sum too big for an int field stops at the range's
// end. With a range of 0 to 100, 90 plus 50 gives 100.
template <typename Number>
Number sumInRange(const GameData& data, const Number& field, std::int64_t amount) {
  // value() throws if the key has no range, so add needs a field whose key has one.
  const save::Range range = save::keyOf(data, &field).range.value();
  return static_cast<Number>(std::clamp(saturatingAdd(field, amount), range.min, range.max));
}

// The marker goes last: once it is there, every start loads.
void startFirstRun(GameData& data) {
  data.surroundings().notifyFirstRun();
  writeField(data, &data.patTbl[0].patAreastartSec);
  writeField(data, &data.confLang);
  // This flush also covers the two fields written above.
  data.saveGameLocal();
}

void loadSavedGame(GameData& data) {
  // A save that names no language leaves the host's choice in place.
  const save::Key& language = save::keyOf(data, &data.confLang);
  const save::Value hostLanguage = data.confLang;
  for (const save::Key& key : save::keyTable()) {
    if (key.isInSavedGame) {
      // Compares addresses, so keyOf has to return the table's own entry.
      const save::Value& fallback = &key == &language ? hostLanguage : key.fallback;
      key.field->assign(data, save::read(data.surroundings(), key, fallback));
    }
  }
  // The game may have been closed between the last floor and the ending.
  data.endingDue = rules::awaitsEnding(data);
}

}  // namespace

void GameData::loadGameLocal() {
  if (surroundings().getInt(save::kMarkerKey, 0) == save::kSavedGameMarker) {
    loadSavedGame(*this);
  } else {
    startFirstRun(*this);
  }
  isLoaded = true;
}

// Writes the marker and no fields.
void GameData::saveGameLocal() {
  save_Int(save::kMarkerKey, save::kSavedGameMarker);
}

// What the tick changes every frame. All else is saved by the rule that changes it.
void GameData::save_atEveryIntervals() {
  writeField(*this, &gamTotSec);
  writeField(*this, &gamCltPts);
  writeField(*this, &gamDrlPts);
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    writeField(*this, &smpTbl[kind].smpCnt);
    writeField(*this, &smpTbl[kind].smpCltPtsCnt);
  }
  surroundings().flush();
}

void GameData::saveField(const void* field) {
  writeField(*this, field);
  surroundings().flush();
}

// Unlike loadSavedGame, this uses the key's own fallback for the language too.
void GameData::loadField(const void* field) {
  const save::Key& key = save::keyOf(*this, field);
  key.field->assign(*this, save::read(surroundings(), key, key.fallback));
}

void GameData::add(int& field, std::int64_t amount) {
  set(field, sumInRange(*this, field, amount));
}

void GameData::add(std::int64_t& field, std::int64_t amount) {
  set(field, sumInRange(*this, field, amount));
}

std::string GameData::Get_UserID() const {
  return surroundings().getString(save::kUserIdKey, "");
}

void GameData::Set_UserID(const std::string& id) {
  save_string(save::kUserIdKey, id);
}

void GameData::save_Int(const std::string& key, int value) {
  writeAndFlush(surroundings(), key, value);
}

void GameData::save_Bool(const std::string& key, bool value) {
  writeAndFlush(surroundings(), key, value);
}

void GameData::save_string(const std::string& key, const std::string& value) {
  writeAndFlush(surroundings(), key, value);
}

void GameData::save_Long(const std::string& key, std::int64_t value) {
  writeAndFlush(surroundings(), key, value);
}

void GameData::save_LongLong(const std::string& key, std::int64_t value) {
  save_Long(key, value);
}
