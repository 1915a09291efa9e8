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
// throws, or whose changes cannot be written (a full disk: a WriteError), leaves the world as it
// was, in the file and in memory. Only the containers a request can reach are compared with what
// the file holds: those of the module answering it, of the modules it requires, and the servers'
// own (see reachedBy); a request the servers answer themselves compares them all.
//
// The file: table "world" (what program made it, its layout), "accounts" (one a device's member
// id, kept as its SHA-256 only) and "state" (account, name, JSON). Without a file the world is
// a temporary one, deleted at exit. A file that is not SQLite, or SQLite of another program, is
// renamed aside with the date and a new world made, and so is a world whose pages or rows cannot
// be read back (the whole file is checked at the open); a world of another layout is refused; a
// world another servers process holds, or one in a folder these servers cannot write, is refused
// (SQLite's exclusive lock, which a killed process gives up with its life).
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
// A request's changes could not be written (the disk is full, the file went bad): the request is
// refused with WRITE_REFUSED and the world is as it was before it.
class WriteError extends Error {}
const WRITE_REFUSED = 507;

// TOV_WORLD_MAX_PAGES: the file may not grow past that many pages, as on a full disk (a test's).
const maxPages = Number(process.env.TOV_WORLD_MAX_PAGES) || 0;
// TOV_WORLD_TRACE=1: each request that writes says on stderr what it wrote ("world: wrote A B"),
// and every container is compared after it: one its module cannot reach that changed all the
// same is written and named ("world: C changed outside the reach of FILE"), a fault of reachedBy.
const trace = process.env.TOV_WORLD_TRACE === '1';
// For world_bench.js: TOV_WORLD_TIMING=1 writes at exit the handler's and the write's microseconds
// of each request that wrote ("world: timing [[handler, write], ...]"); TOV_WORLD_COMPARE_ALL=1
// compares every kept container at each request, as before the reach was known.
const timing = process.env.TOV_WORLD_TIMING === '1';
const compareAll = process.env.TOV_WORLD_COMPARE_ALL === '1';
const samples = [];
if (timing) process.on('exit', () => process.stderr.write(`world: timing ${JSON.stringify(samples)}\n`));
const now = () => Number(process.hrtime.bigint()) / 1000;

const registry = new Map();  // name -> {get, set, seed: the declared value's JSON, owner: its module's file}
let db = null;
let file = null;
let temporary = null;  // the folder of a temporary world
let account = 0;       // the account the containers hold now
const written = new Map();  // name -> the JSON last written for the account (null: no row yet)
let undo = null;  // during a request: [name, the JSON written before] of each row it wrote
const reaches = new Map();  // a module's file -> the entries its requests can change

function tagged(k, v) {
    if (v instanceof Map) return {$map: [...v.entries()]};
    if (v instanceof Set) return {$set: [...v]};
    return v;
}

function encode(value) {
    return JSON.stringify(value, tagged);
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

// Reads the whole file back: every page (SQLite's own check) and every kept row's JSON. Answers
// what is wrong, or null.
function unreadable() {
    try {
        const check = db.pragma('integrity_check').map((r) => r.integrity_check);
        if (check.length !== 1 || check[0] !== 'ok') return `its pages do not read back (${String(check[0]).slice(0, 80)})`;
        for (const row of db.prepare('SELECT account, name, value FROM state').iterate()) {
            try {
                decode(row.value);
            } catch (e) {
                return `the row ${row.name} of account ${row.account} does not read back (${e.message.slice(0, 80)})`;
            }
        }
    } catch (e) {
        if (e.code === 'SQLITE_BUSY' || e.code === 'SQLITE_LOCKED') throw e;
        if (!(e instanceof Database.SqliteError)) throw e;
        return `it does not read back (${e.message})`;
    }
    return null;
}

// A world these servers cannot write into is refused before anything is tried on it.
function unwritable() {
    const folder = path.dirname(file);
    for (const target of fs.existsSync(file) ? [folder, file] : [folder]) {
        try {
            fs.accessSync(target, fs.constants.W_OK);
        } catch (e) {
            return new WorldError(`the world ${file} cannot be written (${target === folder ? 'its folder' : 'the file'}: ${e.code})`);
        }
    }
    return null;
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
    let why = '';
    const refused = unwritable();
    if (refused) throw refused;
    const inUse = (e) => {
        if (db) db.close();
        db = null;
        if (e.code === 'SQLITE_BUSY' || e.code === 'SQLITE_LOCKED')
            return new WorldError(`the world ${file} is in use by another servers process`);
        // A file SQLite cannot open, lock or write (a read-only folder or mount, a file of another user).
        if (/^SQLITE_(IOERR|CANTOPEN|READONLY|PERM|AUTH)/.test(String(e.code)))
            return new WorldError(`the world ${file} cannot be written (${e.message}, ${e.code})`);
        return e;
    };
    try {
        openFile();
        layout = readLayout();
        if (typeof layout === 'number') {
            why = unreadable();
            if (why) layout = 'damaged';
        }
    } catch (e) {
        if (e.code !== 'SQLITE_NOTADB' && e.code !== 'SQLITE_CORRUPT') throw inUse(e);
        layout = 'damaged';
    }
    if (layout === 'damaged' || layout === 'foreign') {
        if (db) db.close();
        db = null;
        const aside = setAside(layout);
        notes.push(`the world ${file} was ${layout === 'damaged' ? 'damaged' : 'not a world of these servers'}` +
            `${why ? ` (${why})` : ''}: kept as ${aside}, a new world is made`);
        try {
            openFile();
        } catch (e) {
            throw inUse(e);
        }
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
    } catch (e) {
        if (e.code === 'SQLITE_FULL') {
            db.close();
            db = null;
            throw new WorldError(`the world ${file} cannot be written (${e.message})`);
        }
        throw inUse(e);
    }
    if (maxPages) db.pragma(`max_page_count = ${maxPages}`);
    account = Number(account);
    for (const [name, entry] of registry) load(name, entry);
    return notes;
}

function close() {
    if (db) db.close();
    db = null;
    upsert = begin = commit = null;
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
    const entry = {get, set: set || ((v) => refill(get(), v)), seed: encode(get()), owner: caller()};
    registry.set(name, entry);
    reaches.clear();
    // A module loaded before the world opens gets its state when it does.
    if (db) load(name, entry);
}

// The file of the module calling keep().
function caller() {
    const lines = String(new Error().stack).split('\n').slice(1);
    for (const line of lines) {
        const m = /\(?((?:\/|[A-Za-z]:\\)[^():]+\.js):\d+:\d+\)?$/.exec(line.trim());
        if (m && m[1] !== __filename) return m[1];
    }
    return '';
}

// The modules a module's code can reach: itself and what it requires of its folder, on and on;
// .replies: whether any of them names the replies the context's data carries.
function requiredBy(start) {
    const seen = new Set();
    seen.replies = false;
    const todo = [start];
    while (todo.length) {
        const f = todo.pop();
        if (seen.has(f)) continue;
        seen.add(f);
        let text = '';
        try {
            text = fs.readFileSync(f, 'utf8');
        } catch (e) {
            continue;
        }
        if (/\.replies\b/.test(text)) seen.replies = true;
        for (const m of text.matchAll(/require\(\s*['"](\.{1,2}\/[^'"]+)['"]\s*\)/g)) {
            const target = path.resolve(path.dirname(f), m[1].endsWith('.js') ? m[1] : m[1] + '.js');
            if (path.dirname(target) === path.dirname(start)) todo.push(target);
        }
    }
    return seen;
}

// The entries a request answered by the module in moduleFile can change: the module's and its
// requirements', those of the modules every request runs through (failonce) or most read
// (presets), and the servers' own (kept outside the modules' folder) when one of those modules
// names the login and lobby replies, which the modules amend through their context's data: the
// servers' other state no module is given.
function reachedBy(moduleFile) {
    let reached = reaches.get(moduleFile);
    if (reached) return reached;
    const modules = requiredBy(moduleFile);
    const folder = path.dirname(moduleFile);
    for (const always of ['failonce.js', 'presets.js']) modules.add(path.join(folder, always));
    reached = [...registry].filter(([, e]) => modules.has(e.owner) || (modules.replies && path.dirname(e.owner) !== folder));
    reaches.set(moduleFile, reached);
    return reached;
}

function load(name, entry) {
    const text = stored(name);
    if (text !== null) entry.set(decode(text));
    written.set(name, text);
}

function put(entry, text) {
    entry.set(decode(text === null ? entry.seed : text));
}

let upsert = null;
let begin = null;
let commit = null;

// Writes every container of entries (every kept one by default) whose contents differ from what
// the file holds. Runs inside the request's transaction; written follows the rows, and request()
// puts it back with them when the transaction does not commit.
function flush(entries) {
    if (!db) return [];
    if (!upsert) upsert = db.prepare('INSERT INTO state (account, name, value) VALUES (?, ?, ?) ' +
        'ON CONFLICT (account, name) DO UPDATE SET value = excluded.value');
    const names = [];
    for (const [name, entry] of entries || registry) {
        const text = encode(entry.get());
        if (text === written.get(name)) continue;
        upsert.run(account, name, text);
        if (undo) undo.push([name, written.get(name)]);
        written.set(name, text);
        names.push(name);
    }
    return names;
}

// Puts back in memory what the file holds (after a request that failed half-way).
function reload() {
    for (const [name, entry] of registry) put(entry, written.get(name));
}

// Runs one request: its changes are kept when it answers, and none of them when it throws or
// when they cannot be written (then a WriteError is thrown). moduleFile names the module that
// answers it (its reach is compared with the file); none: every kept container is.
function request(fn, moduleFile) {
    // A request inside another (a login's) is part of it.
    if (!db || db.inTransaction) return fn();
    const before = account;
    undo = [];
    let answer;
    try {
        const begun = timing ? now() : 0;
        if (!begin) begin = db.prepare('BEGIN IMMEDIATE');
        begin.run();
        const t0 = timing ? now() : 0;
        answer = fn();
        const t1 = timing ? now() : 0;
        const names = flush(moduleFile && !compareAll ? reachedBy(moduleFile) : null);
        if (trace) {
            const missed = moduleFile ? flush(null) : [];
            for (const name of missed) process.stderr.write(`world: ${name} changed outside the reach of ${path.basename(moduleFile)}\n`);
            if (names.length || missed.length) process.stderr.write(`world: wrote ${names.concat(missed).join(' ')}\n`);
        }
        if (!commit) commit = db.prepare('COMMIT');
        commit.run();
        undo = null;
        if (timing && names.length) samples.push([Math.round(t1 - t0), Math.round(now() - t1 + t0 - begun)]);
    } catch (e) {
        try {
            if (db.inTransaction) db.exec('ROLLBACK');
        } catch (ignored) {
            // A failed rollback leaves SQLite to roll the journal back at the next open.
        }
        // A login's switch of account took the other account's rows as written: they are read again.
        if (account !== before) {
            account = before;
            for (const name of registry.keys()) written.set(name, stored(name));
        } else {
            for (let i = undo.length - 1; i >= 0; i--) written.set(undo[i][0], undo[i][1]);
        }
        undo = null;
        reload();
        if (e instanceof Database.SqliteError) throw new WriteError(`the world could not be written (${e.message}, ${e.code})`);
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
    WriteError,
    WRITE_REFUSED,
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
