#pragma once
// Saved games in SAVE: a file of 56-byte records in the byte layout of a unit record, with
// no header of its own. Records 0..78 hold the game (its header, the loss log, the campaign,
// the ports and the last-known markers); then come the units, player slots first, each
// two-cell ship followed by its stern. The file dialogs belong to the screens: everything
// here takes the path the player chose.
#include <cstddef>
#include <string>
#include <vector>

#include "core/codec.h"
#include "state/gamestate.h"

constexpr std::size_t SaveRecordSize = 56;
constexpr std::size_t SaveHeaderRecords = 79;
// The header, and every slot of both sides as a two-cell ship with its stern.
constexpr std::size_t LongestSavedGame = (SaveHeaderRecords + 2 * 2 * 100) * SaveRecordSize;

// One record of the file: a unit record's fields and the spare bytes between them, which
// some header records use as well.
struct SaveRecord {
  UnitRecord Unit;
  u16 Spare26 = 0;
  u8 Spare39 = 0;
  u8 Spare44 = 0;
  u8 Spare45 = 0;
  u8 Spare49 = 0;
  u8 Spare55 = 0;
};
void WriteSaveRecord(ByteWriter& out, const SaveRecord& r);
SaveRecord ReadSaveRecord(ByteReader& in);

// The folder both file dialogs open in.
std::string SaveFolder();
// The file name the save dialog proposes: the campaign prefix of the player's side, the
// scenario name, " T" and the turn. The scenario name comes from a data file, so a path
// separator or a control character in it becomes "_": the name never leaves the folder.
std::string ProposedSaveName();
// Where a chosen path is written: its file name in lower case, with ".sav" appended unless
// it already ends so (choosing an existing save overwrites it). The folder stays as chosen.
std::string SaveFilePath(const std::string& chosen);

// The running game as the bytes of a saved game.
std::vector<u8> EncodeSavedGame();
// Writes the running game to SaveFilePath(chosen) and returns that path. The file is written
// whole beside its place and then renamed into it, so a failed save leaves an older file of
// that name as it was. A failure is a DataFileError naming the file.
std::string SaveGame(const std::string& chosen);
// SAVE GAME on the turn banner: the turn is already counted when the banner shows, so the
// file holds the turn before it, and the first turn after the load counts it again.
std::string SaveGameAtTurnStart(const std::string& chosen);

// Loads a saved game: the scenario and its map from their own files, then the saved tables
// and units on top of them, and the scenario's texture row. A file that cannot be read, is
// short, holds a record of the wrong kind or a value the game cannot hold, or whose
// scenario or map cannot be loaded, is a DataFileError naming it; the running game is then
// left exactly as it was.
void LoadGame(const std::string& path);
// The same from the bytes of a file; `path` names it in messages.
void LoadGameFromBytes(const std::vector<u8>& bytes, const std::string& path);
// LOAD GAME of the main menu after its dialog: the unit types rebuilt, the game loaded and
// made ready to resume (not over, just loaded, briefing without purchases, the computer's
// groups rebuilt from its units, and the air deployment of planes that wait to be placed).
// On a DataFileError nothing of this happens.
void LoadGameForPlay(const std::string& path);
