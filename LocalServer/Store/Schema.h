// The tables, as the steps that built them. A database remembers how many it has taken: add steps, never edit one.
#pragma once

#include <array>

namespace tovin::server {

// Lists the SQL scripts that build the database, in the order in which they must run, since a
// step's place in the array is its number. The array takes its size from the list, so a step
// appended at the end raises the count by itself. Several rules that the code relies on are kept
// here: an account's KEN cannot fall below 0, a ledger amount is above 0, an owner has one item of
// a kind, and a code is redeemed once. Horses without a slot do not collide in UNIQUE (owner,
// slot), because SQLite treats NULLs as different. AUTOINCREMENT ids are not reused after a row is
// deleted.
constexpr std::array kSchemaSteps{
    R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        login_kind INTEGER NOT NULL,
        login_hash TEXT NOT NULL,
        reconnect_hash TEXT UNIQUE,
        game_id INTEGER NOT NULL DEFAULT 0,
        language INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL DEFAULT '',
        gender INTEGER NOT NULL DEFAULT 0,
        birthday TEXT NOT NULL DEFAULT '',
        phone TEXT NOT NULL DEFAULT '',
        email TEXT NOT NULL DEFAULT '',
        avatar INTEGER NOT NULL DEFAULT 0,
        ken INTEGER NOT NULL DEFAULT 0 CHECK (ken >= 0),
        experience INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0,
        UNIQUE (login_kind, login_hash));

    -- Payer or payee 0 is the house.
    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY,
        time INTEGER NOT NULL,
        payer INTEGER NOT NULL,
        payee INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount > 0),
        reason TEXT NOT NULL);

    CREATE TABLE horses (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        owner INTEGER NOT NULL REFERENCES accounts,
        breed INTEGER NOT NULL,
        name TEXT NOT NULL,
        slot INTEGER,
        experience INTEGER NOT NULL,
        kicks INTEGER NOT NULL DEFAULT 0,
        kicked INTEGER NOT NULL DEFAULT 0,
        UNIQUE (owner, slot));

    CREATE TABLE items (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        owner INTEGER NOT NULL REFERENCES accounts,
        kind INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        UNIQUE (owner, kind));

    CREATE TABLE friends (
        user INTEGER NOT NULL REFERENCES accounts,
        friend INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (user, friend));

    CREATE TABLE avatar_uploads (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL REFERENCES accounts);
    )",
    R"(
    -- One row for each player of each finished game, for the rankings. The time is in seconds.
    CREATE TABLE results (
        user INTEGER NOT NULL REFERENCES accounts,
        game INTEGER NOT NULL,
        won INTEGER NOT NULL,
        time INTEGER NOT NULL);
    CREATE INDEX results_by_game ON results (game, time);
    )",
    R"(
    -- Each player's farm as one document; computer players' farms are made afresh at each start.
    CREATE TABLE farms (owner INTEGER PRIMARY KEY REFERENCES accounts, document TEXT NOT NULL);
    -- Documents that could not be read: their owners began new farms, and the old ones wait here for a person.
    CREATE TABLE farms_set_aside (
        id INTEGER PRIMARY KEY,
        owner INTEGER NOT NULL,
        time INTEGER NOT NULL,
        reason TEXT NOT NULL,
        document TEXT NOT NULL);
    -- The last id given to a farm's items, fields, foals, achievements and tasks, which no two farms share.
    CREATE TABLE farm_ids (one INTEGER PRIMARY KEY CHECK (one = 1), last INTEGER NOT NULL);

    -- Each farm's battle history, one row for each side of a battle in the order the battles ended. A defender's row
    -- is unseen until the history is shown.
    CREATE TABLE farm_battles (
        seq INTEGER PRIMARY KEY,
        owner INTEGER NOT NULL,
        id INTEGER NOT NULL,
        attacker INTEGER NOT NULL,
        defender INTEGER NOT NULL,
        time INTEGER NOT NULL,
        attacker_lost TEXT NOT NULL,
        defender_lost TEXT NOT NULL,
        reward TEXT NOT NULL,
        stars INTEGER NOT NULL,
        revenge INTEGER NOT NULL,
        attacker_weapons TEXT NOT NULL,
        defender_weapons TEXT NOT NULL,
        unseen INTEGER NOT NULL);
    CREATE INDEX farm_battles_by_owner ON farm_battles (owner, seq);
    -- The weapons placed on the farms, and the horses that guard their buildings.
    CREATE TABLE farm_traps (
        owner INTEGER NOT NULL,
        meta_id INTEGER NOT NULL,
        meta_type INTEGER NOT NULL,
        cell INTEGER NOT NULL,
        time INTEGER NOT NULL);
    CREATE TABLE farm_guards (horse INTEGER PRIMARY KEY, owner INTEGER NOT NULL, cell INTEGER NOT NULL);
    -- The horses chosen to ride out, and the hit points that horses came home with from their last battle.
    CREATE TABLE farm_teams (
        owner INTEGER NOT NULL,
        place INTEGER NOT NULL,
        horse INTEGER NOT NULL,
        PRIMARY KEY (owner, place));
    CREATE TABLE farm_horse_hp (horse INTEGER PRIMARY KEY, hp INTEGER NOT NULL, counted_at INTEGER NOT NULL);
    )",
    R"(
    -- Scratch-card serials and store purchase tokens (hashed) that have paid once, and never pay again.
    CREATE TABLE redeemed (
        kind TEXT NOT NULL,
        code TEXT NOT NULL,
        user INTEGER NOT NULL,
        time INTEGER NOT NULL,
        PRIMARY KEY (kind, code));
    -- The free turns of the lucky cards used and won on each player's latest day.
    CREATE TABLE spin_days (user INTEGER PRIMARY KEY, day INTEGER NOT NULL, used INTEGER NOT NULL, won INTEGER NOT NULL);
    -- KEN that the house holds for a game under way, until the game pays it out. A start finds here only what a
    -- shutdown cut off, and pays it back.
    CREATE TABLE held_stakes (
        id INTEGER PRIMARY KEY,
        user INTEGER NOT NULL,
        game TEXT NOT NULL,
        tag INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount > 0),
        time INTEGER NOT NULL);
    CREATE INDEX held_stakes_by_game ON held_stakes (game, tag);
    -- The lucky ball's listed matches, results -1 until played, and every bet ever placed. A bet whose match is no
    -- longer listed has been settled.
    CREATE TABLE lucky_ball_matches (
        id INTEGER PRIMARY KEY,
        tour INTEGER NOT NULL,
        team_a INTEGER NOT NULL,
        team_b INTEGER NOT NULL,
        kick_off INTEGER NOT NULL,
        end_time INTEGER NOT NULL,
        result_a INTEGER NOT NULL,
        result_b INTEGER NOT NULL);
    CREATE TABLE lucky_ball_bets (
        id INTEGER PRIMARY KEY,
        user INTEGER NOT NULL,
        rate INTEGER NOT NULL,
        stake INTEGER NOT NULL,
        time INTEGER NOT NULL);
    )",
};

}  // namespace tovin::server
