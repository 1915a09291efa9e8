// The servers' world: every account and what each holds, kept in one SQLite file.
//
// A feature module names each piece of its state to the world, just after declaring it:
//
//     const offers = new Set();
//     world.keep('lobby.offers', () => offers);                          // a container
//     let reviewed = 0;
//     world.keep('lobby.reviewed', () => reviewed, (v) => (reviewed = v));  // a variable
//
// keep() puts what the world holds for the account logged in into the variable (a container is
// refilled in place, so references to it stay good), and the value as declared is the seed of a
// new account. Values are JSON, Maps and Sets, nested as deep as they like. local_servers.js runs each request through
// request(): the answer is worked out, every container it changed is written in one transaction,
// and only then is the answer sent, so a kill loses at most the request in flight. A request that
// throws leaves the world as it was, in the file and in memory.
//
// The file: table "world" (what program made it, its layout), "accounts" (one a device's member
// id, kept as its SHA-256 only) and "state" (account, name, JSON). Without a file the world is
// a temporary one, deleted at exit. A file that is not SQLite, or SQLite of another program, is
// renamed aside with the date and a new world made; a world of another layout is refused; a
// world another servers process holds is refused (SQLite's exclusive lock, which a killed
// process gives up with its life).
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const Database = require('better-sqlite3');

const APP = 'tov-local-world';
const LAYOUT = 1;

// Steps from an older layout to the next: LAYOUT_STEPS[n] turns layout n into n + 1.
const LAYOUT_STEPS = {};

class WorldError extends Error {}

const registry = new Map();  // name -> {get, set, seed: the declared value's JSON}
let db = null;
let file = null;
let temporary = null;  // the folder of a temporary world
let account = 0;       // the account the containers hold now
const written = new Map();  // name -> the JSON last written for the account

function encode(value) {
    return JSON.stringify(value, (k, v) => {
        if (v instanceof Map) return {$map: [...v.entries()]};
        if (v instanceof Set) return {$set: [...v]};
        return v;
    });
}

function decode(text) {
    return JSON.parse(text, (k, v) => {
        if (v && typeof v === 'object' && !Array.isArray(v)) {
            const keys = Object.keys(v);
            if (keys.length === 1 && keys[0] === '$map' && Array.isArray(v.$map)) return new Map(v.$map);
            if (keys.length === 1 && keys[0] === '$set' && Array.isArray(v.$set)) return new Set(v.$set);
        }
        return v;
    });
}

// Puts source's contents into target, which the modules hold, so their references stay good.
function refill(target, source) {
    if (target instanceof Map) {
        target.clear();
        for (const [k, v] of source instanceof Map ? source : []) target.set(k, v);
    } else if (target instanceof Set) {
        target.clear();
        for (const v of source instanceof Set ? source : []) target.add(v);
    } else if (Array.isArray(target)) {
        target.length = 0;
        if (Array.isArray(source)) target.push(...source);
    } else {
        for (const k of Object.keys(target)) delete target[k];
        Object.assign(target, source);
    }
}

function stamp() {
    return new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
}

// Moves a file that is no world of ours out of the way (with its journal files).
function setAside(why) {
    const aside = `${file}.${why}-${stamp()}`;
    for (const suffix of ['', '-wal', '-shm', '-journal'])
        if (fs.existsSync(file + suffix)) fs.renameSync(file + suffix, aside + suffix);
    return aside;
}

function openFile() {
    db = new Database(file, {timeout: 0});
    // Held from the first access to the close: a second servers process on this file is refused.
    db.pragma('locking_mode = EXCLUSIVE');
}

// Takes the file for these servers; nothing is written into it before.
function takeFile() {
    db.pragma('journal_mode = WAL');
    db.pragma('synchronous = NORMAL');
    db.exec('BEGIN IMMEDIATE; COMMIT');
}

function readLayout() {
    const tables = new Set(db.prepare("SELECT name FROM sqlite_master WHERE type = 'table'").all().map((r) => r.name));
    if (tables.size === 0) return null;
    if (!tables.has('world')) return 'foreign';
    const row = (key) => db.prepare('SELECT value FROM world WHERE key = ?').get(key);
    const app = row('app');
    if (!app || app.value !== APP) return 'foreign';
    const layout = row('layout');
    return layout ? Number(layout.value) : 'foreign';
}

function create() {
    db.exec(`
        CREATE TABLE world (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE accounts (id INTEGER PRIMARY KEY, memberHash TEXT UNIQUE, made TEXT NOT NULL);
        CREATE TABLE state (account INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
                            PRIMARY KEY (account, name));
    `);
    const put = db.prepare('INSERT INTO world (key, value) VALUES (?, ?)');
    put.run('app', APP);
    put.run('layout', String(LAYOUT));
}

// Opens the world in name (a temporary one when name is empty). Answers the lines the servers
// write on stderr about it; throws a WorldError when the world cannot be used.
function open(name) {
    const notes = [];
    if (name) {
        file = path.resolve(name);
    } else {
        temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'tov-world-'));
        file = path.join(temporary, 'world.sqlite');
    }
    let layout;
    const inUse = (e) => {
        if (e.code !== 'SQLITE_BUSY' && e.code !== 'SQLITE_LOCKED') return e;
        if (db) db.close();
        db = null;
        return new WorldError(`the world ${file} is in use by another servers process`);
    };
    try {
        openFile();
        layout = readLayout();
    } catch (e) {
        if (e.code !== 'SQLITE_NOTADB' && e.code !== 'SQLITE_CORRUPT') throw inUse(e);
        layout = 'damaged';
    }
    if (layout === 'damaged' || layout === 'foreign') {
        if (db) db.close();
        db = null;
        const aside = setAside(layout);
        notes.push(`the world ${file} was ${layout === 'damaged' ? 'damaged' : 'not a world of these servers'}: ` +
            `kept as ${aside}, a new world is made`);
        openFile();
        layout = null;
    }
    const steps = layout !== null && layout < LAYOUT ? Array.from({length: LAYOUT - layout}, (_, i) => LAYOUT_STEPS[layout + i]) : [];
    if (layout !== null && layout !== LAYOUT && !(layout < LAYOUT && steps.every(Boolean))) {
        db.close();
        db = null;
        throw new WorldError(`the world ${file} has layout ${layout}; these servers keep layout ${LAYOUT} ` +
            (layout > LAYOUT ? '(newer servers made it)' : 'and cannot bring it over'));
    }
    try {
        takeFile();
    } catch (e) {
        throw inUse(e);
    }
    if (layout === null) {
        db.transaction(create)();
    } else if (layout !== LAYOUT) {
        db.transaction(() => {
            for (let n = layout; n < LAYOUT; n++) LAYOUT_STEPS[n](db);
            db.prepare("UPDATE world SET value = ? WHERE key = 'layout'").run(String(LAYOUT));
        })();
        notes.push(`the world ${file} was brought from layout ${layout} to ${LAYOUT}`);
    }
    // The account of the world's first login plays until a login says otherwise.
    const first = db.prepare('SELECT id FROM accounts ORDER BY id LIMIT 1').get();
    account = first ? first.id : db.prepare("INSERT INTO accounts (memberHash, made) VALUES (NULL, datetime('now'))").run().lastInsertRowid;
    account = Number(account);
    for (const [name, entry] of registry) load(name, entry);
    return notes;
}

function close() {
    if (db) db.close();
    db = null;
    if (temporary) fs.rmSync(temporary, {recursive: true, force: true});
    temporary = null;
}

function stored(name) {
    const row = db.prepare('SELECT value FROM state WHERE account = ? AND name = ?').get(account, name);
    return row ? row.value : null;
}

// Names a piece of state to the world (see the header): get answers it, set replaces it (by
// default the contents of the container get answers).
function keep(name, get, set) {
    if (registry.has(name)) throw new Error(`world.keep(${name}) twice`);
    const entry = {get, set: set || ((v) => refill(get(), v)), seed: encode(get())};
    registry.set(name, entry);
    // A module loaded before the world opens gets its state when it does.
    if (db) load(name, entry);
}

function load(name, entry) {
    const text = stored(name);
    if (text !== null) entry.set(decode(text));
    written.set(name, text);
}

function put(entry, text) {
    entry.set(decode(text === null ? entry.seed : text));
}

// Writes every container whose contents differ from what the file holds.
function flush() {
    if (!db) return;
    const put = db.prepare('INSERT INTO state (account, name, value) VALUES (?, ?, ?) ' +
        'ON CONFLICT (account, name) DO UPDATE SET value = excluded.value');
    const changed = [];
    for (const [name, entry] of registry) {
        const text = encode(entry.get());
        if (text !== written.get(name)) changed.push([name, text]);
    }
    if (!changed.length) return;
    db.transaction(() => {
        for (const [name, text] of changed) put.run(account, name, text);
    })();
    for (const [name, text] of changed) written.set(name, text);
}

// Puts back in memory what the file holds (after a request that failed half-way).
function reload() {
    for (const [name, entry] of registry) put(entry, written.get(name));
}

// Runs one request: its changes are kept when it answers, and none of them when it throws.
function request(fn) {
    let answer;
    try {
        answer = fn();
        flush();
    } catch (e) {
        reload();
        throw e;
    }
    return answer;
}

// The account a device's member id names (a new account for an id the world has not met), made
// the one the containers hold.
function login(memberId) {
    const hash = crypto.createHash('sha256').update(String(memberId), 'utf8').digest('hex');
    request(() => {
        let row = db.prepare('SELECT id FROM accounts WHERE memberHash = ?').get(hash);
        if (!row) {
            // The world's first account, made before any login, is the first member id's.
            const unclaimed = db.prepare('SELECT id FROM accounts WHERE memberHash IS NULL ORDER BY id LIMIT 1').get();
            if (unclaimed) db.prepare('UPDATE accounts SET memberHash = ? WHERE id = ?').run(hash, unclaimed.id);
            row = unclaimed || {id: db.prepare("INSERT INTO accounts (memberHash, made) VALUES (?, datetime('now'))").run(hash).lastInsertRowid};
        }
        use(Number(row.id));
    });
    return account;
}

// Makes id the account the containers hold.
function use(id) {
    if (id === account) return;
    flush();
    account = id;
    for (const [name, entry] of registry) {
        put(entry, stored(name));
        written.set(name, stored(name));
    }
}

module.exports = {
    WorldError,
    LAYOUT,
    open,
    close,
    keep,
    request,
    login,
    file: () => file,
    account: () => account,
    hash: (text) => crypto.createHash('sha256').update(String(text), 'utf8').digest('hex'),
};
