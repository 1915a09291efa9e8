// The servers the client's start-up road talks to, on loopback, with the fixture data in
// fixtures/ (see local_fixtures.js): one HTTP server for the meta, login and content endpoints and
// one socket.io 2 game server (engine.io 3, websocket only). Both listen on 127.0.0.1, on free
// ports (the game server on --port, the meta server on --meta-port when given: servers started
// again on a kept world where the client left them).
//
//   node local_servers.js [--account NAME] [--world FILE] [--max-seconds N] [--fixtures DIR] [--port N]
//                         [--meta-port N]
//                         [--ping-interval MS] [--ping-timeout MS] [--quiet-frames] [--art DIR]
//                         [bad-input switches below]
//
// The client is told only the meta base address (the "meta" value of the listening report, ending
// in "/"); the information reply at meta + "v2/info" names every other address:
//   POST v2/info, v2/worldList, v1/maintenance, v1/version, v1/buildSave   meta server
//   POST login/v1/auth, login/v3/compare, login/v3/swap, login/v1/leave     login server
//   GET  data/<fileName>                      table files (the information reply lists them)
//   GET  bundle/<name>-aos-<version>          bundle containers; bundle/ResourceFile-aos-2 is the
//                                             asset catalogue (JSON)
//   ws   socket.io/?EIO=3&transport=websocket game server: "account:loginRe", "chat:join",
//        "dual:check" and "lobby:setlobby" get the fixture replies, the other events the answers
//        of their feature modules in game/ (an event that asks for an acknowledgement gets it as
//        the ack); an event no module answers is refused (res 1003) and reported "unanswered".
//
// --art DIR names the folder of the sample pictures the icon bundle carries (else $TOV_ART_DIR, else
// the build's art/icons, found as local_fixtures.js says; none found: the start fails saying where
// it looked).
//
// --account NAME logs in the account preset NAME (game/presets.js: new, the default: a first
// guest login is a new player's, who starts at the tutorial; road; veteran; altar-tutorial;
// stage-tutorial; returning): the account a new player of the world starts as.
// --world-content other runs the second world of world_other.js (other content: a ranking of 7, no
// advertisement mails, other guilds, shop slots and tabs, summon products, event, mail and mission
// ids, two summon tickets for a new account, and the tables that name them); --world-content third
// the third (its own ids and counts, a first battle whose board wears no state on the first turn,
// no summon a new account can pay, mails only on the other tabs or expired, no stage-mission
// event, a character on each of two worlds, cash goods sent to the mail box); the default is the
// present world.
//
// --world FILE keeps the world (every account and what it holds, world.js) in that SQLite file,
// so that the next run goes on from it; one transaction a request, written before the answer is
// sent. Without it the world is a temporary one, deleted at exit. A damaged or foreign file is
// set aside with the date (one line on stderr) and a new world made; a world of another layout or
// one another servers process holds is refused (a line on stderr, exit status 3).
// Accounts are keyed by the member id the world list is asked with: a device that comes back
// finds its account, a new one starts a new account.
//
// Bad-input switches (all off by default; also settable later, see "set" below):
//   (environment) TOV_FAIL_EACH_ONCE=1  the first request of each kind fails once with its refusal
//                           (game/failonce.js), then all is well.
//   --meta-down N           the first N requests to the meta paths (v2/info, v2/worldList, v1/...)
//                           fail: HTTP 503 (--meta-down-mode status, the default) or the connection
//                           is cut without an answer (--meta-down-mode reset); then all is well.
//   --bad-table NAME        the first download of table file NAME is cut in half (not JSON).
//   --auth-refuse CODE      "v1/auth" answers {"res":CODE,"data":{}} ...
//   --auth-refuse-times N   ... for the first N requests only (default: every one).
//   --worldlist-status S    "v2/worldList" answers {"res":1,"data":{"status":S,"desc":[ko, en]}}
//                           (2: a newer client is needed, -1: maintenance; the texts hold doubled
//                           backslashes) ...
//   --worldlist-status-times N  ... for the first N requests only (default: every one).
//   --culture JSON          the information reply's "culture" member is this JSON text (true,
//                           false, "\"true\"", 1); "absent" leaves the member out. Default: the
//                           fixture's (true).
//   --bad-bundle NAME       the first download(s) of bundle NAME are damaged, by --bad-bundle-mode:
//                           corrupt (random bytes of the listed size, the default), truncate (the
//                           container cut in half) or size (a sound container of another size than
//                           the list says) ...
//   --bad-bundle-times N    ... for the first N downloads (default 1); then it is served right.
//   --slow-bundle NAMES     every download of a bundle NAMES lists (comma-separated) is answered only after ...
//   --slow-bundle-ms MS     ... MS milliseconds (default 2000): the rest of the start-up road
//                           (the intro video, the title) goes on while it is on its way.
//   --login-refuse CODE     "account:loginRe" answers {"res":CODE,"data":{}} (code 1014, the
//                           sanction, carries "reason" 3 and "startDtm"/"endDtm", see
//                           --sanction-end) ...
//   --login-refuse-times N  ... for the first N logins only (default: every login).
//   --drop-once EVENT       the first time EVENT arrives (say chat:join), the client's TCP
//                           connection is cut instead of an answer. Once per run.
//   --drop-once-after EVENT the same, just after EVENT was answered (say account:loginRe). Events
//                           that arrive before the cut are not answered.
//   --unknown-world         the world list starts with an extra entry, world id 9999 (wid "w9999",
//                           a name key no text table has, an option name the client does not
//                           know, no character); the game server knows no such world and refuses a
//                           login to it with --unknown-world-code (default 1000).
//   --dual-running          "dual:check" reports an unfinished real-time battle (mtype 0).
//   --dual-continue-refuse CODE  "dual:continue" answers {"res":CODE,"data":{}}.
//   --sanction-end TEXT     the "endDtm" of a 1014 refusal (default "2024-12-31 23:59:59"; the
//                           start is "2024-12-01 00:00:00").
//   --bad-tutorial MODE     the first tutorial after the introduction (the first battle's) is
//                           damaged from the start, by MODE: missing (its row names a template no
//                           bundle holds), cut (its template cut in half), steps-object (its
//                           "steps" an object), kind-number (its first step's kind a number) or
//                           long-text (every step's name 5,000 characters long).
//
// Reports on stdout, one JSON object a line:
//   {"ev":"listening","meta":"http://127.0.0.1:P/","game":"ws://127.0.0.1:Q/socket.io/?EIO=3&transport=websocket","port":Q,"metaPort":P}
//   {"ev":"request","method":M,"path":P,"fields":{...},"status":S}   every HTTP request (status 0:
//                                                                    cut; "broken": a cut table, or
//                                                                    the damage of a bundle; 304: a
//                                                                    table or bundle asked with the
//                                                                    tag of the copy held, unchanged;
//                                                                    "tagged": asked with a tag)
//   {"ev":"connection","sid":S}  {"ev":"disconnect","sid":S,"reason":R}
//   {"ev":"event","name":N,"fields":{...},"res":R}   every socket.io event ("unanswered": true when
//                                                    a drop was pending; "sessionKnown" for the
//                                                    login and reconnection: whether the servers
//                                                    issued that session id)
//   {"ev":"unanswered","name":N}   an event no module answers (refused; the self-checks fail on it)
//   {"ev":"drop","name":N}  {"ev":"done","id":I}  {"ev":"error","message":M}  {"ev":"stopped","reason":R}
// Fields are reported by name; the values of secrets (any key naming a token, payload, receipt,
// signature, secret, password or session, at any depth of a line) are never printed, only
// "<set>". The fixture tokens are fake all the same.
// A request whose changes the world cannot write (a full disk) is refused with res 507 and an
// {"ev":"error","message":M} line; the world stays as it was before it and the servers go on.
//
// Commands on stdin, one a line: "quit" (or {"cmd":"quit"}), {"cmd":"account"} (reports
// {"ev":"account","gold":"N","gems":"N","mileage":"N","units":"ID:LEVEL:GRADE ...","clearedStage":"N",
// "guild":"N","tutorials":"ID ..." (from 3 on),"mailBadge":"on"|"off"}: what the next login and lobby entry answer), and
// {"cmd":"set","switch":"meta-down","value":2,"id":1} to set a bad-input switch from then on
// (its count starts again; a flag takes true or false). With an "id" the command is reported done.
// The servers stop by themselves after --max-seconds (default 120), on "quit" or when stdin closes.
// They also take NodePeer's arguments (tests/support/NodePeer.h, Options::script).
'use strict';

const http = require('http');
const path = require('path');
const readline = require('readline');
const fixtures = require('./local_fixtures');
const failOnce = require('./game/failonce');
const {eventPicture} = require('./event_pictures');
const presets = require('./game/presets');

// ---- options ------------------------------------------------------------------------------------

// Each switch: its option key, its kind (number, text, flag or one of a list) and its default.
const SWITCHES = {
    '--max-seconds': ['maxSeconds', 'number', 120],
    '--account': ['account', 'text', 'new'],
    '--world': ['world', 'text', ''],
    '--fixtures': ['fixtures', 'text', path.join(__dirname, 'fixtures')],
    '--port': ['port', 'number', 0],
    '--meta-port': ['metaPort', 'number', 0],
    '--ping-interval': ['pingInterval', 'number', 25000],
    '--ping-timeout': ['pingTimeout', 'number', 20000],
    '--quiet-frames': ['quietFrames', 'flag', false],  // accepted for NodePeer; frames are never reported
    '--meta-down': ['metaDown', 'number', 0],
    '--meta-down-mode': ['metaDownMode', ['status', 'reset'], 'status'],
    '--bad-table': ['badTable', 'text', undefined],
    '--auth-refuse': ['authRefuse', 'number', 0],
    '--auth-refuse-times': ['authRefuseTimes', 'number', Infinity],
    '--worldlist-status': ['worldListStatus', 'number', 0],
    '--worldlist-status-times': ['worldListStatusTimes', 'number', Infinity],
    '--culture': ['culture', 'text', undefined],
    '--bad-bundle': ['badBundle', 'text', undefined],
    '--bad-bundle-mode': ['badBundleMode', ['corrupt', 'truncate', 'size'], 'corrupt'],
    '--bad-bundle-times': ['badBundleTimes', 'number', 1],
    '--slow-bundle': ['slowBundle', 'text', undefined],
    '--slow-bundle-ms': ['slowBundleMs', 'number', 2000],
    '--login-refuse': ['loginRefuse', 'number', 0],
    '--login-refuse-times': ['loginRefuseTimes', 'number', Infinity],
    '--drop-once': ['dropOnce', 'text', undefined],
    '--drop-once-after': ['dropOnceAfter', 'text', undefined],
    '--unknown-world': ['unknownWorld', 'flag', false],
    '--unknown-world-code': ['unknownWorldCode', 'number', 1000],
    '--dual-running': ['dualRunning', 'flag', false],
    '--dual-continue-refuse': ['dualContinueRefuse', 'number', 0],
    '--sanction-end': ['sanctionEnd', 'text', '2024-12-31 23:59:59'],
    '--art': ['art', 'text', undefined],
    '--bad-tutorial': ['badTutorial', fixtures.TUTORIAL_DAMAGES, undefined],
    // The content the world runs: the present one, or the other or third world of world_other.js.
    '--world-content': ['worldContent', ['present', 'other', 'third'], 'present'],
};
// Switches that only make sense before the servers start.
const START_ONLY = new Set(['--account', '--world', '--max-seconds', '--fixtures', '--port', '--meta-port', '--ping-interval',
    '--ping-timeout', '--art', '--bad-tutorial', '--world-content']);

const options = {};
for (const [key, , fallback] of Object.values(SWITCHES)) options[key] = fallback;

// Sets one switch; the reason when it cannot be set. A mistyped switch must not quietly run the
// plain road instead of the one a test asked for.
function setSwitch(name, value) {
    const sw = SWITCHES[name];
    if (!sw) return `unknown switch ${String(name).slice(0, 40)}`;
    const [key, kind] = sw;
    if (kind === 'flag') {
        options[key] = value === undefined ? true : value === true || value === 'true' || value === 1;
    } else if (kind === 'number') {
        const n = Number(value);
        if (value === undefined || value === '' || Number.isNaN(n)) return `${name} needs a number`;
        options[key] = n;
    } else if (Array.isArray(kind)) {
        if (!kind.includes(value)) return `${name} is one of ${kind.join(', ')}`;
        options[key] = value;
    } else {
        if (value === undefined) return `${name} needs a value`;
        options[key] = String(value);
    }
    return null;
}

for (let i = 2; i < process.argv.length; i++) {
    const name = process.argv[i];
    const sw = SWITCHES[name];
    const value = sw && sw[1] !== 'flag' ? process.argv[++i] : undefined;
    const why = setSwitch(name, value);
    if (why) {
        process.stderr.write(`local_servers: ${why}\n`);
        process.exit(2);
    }
}
options.fixtures = path.resolve(options.fixtures);
// Before the game modules load: they read the world's content as they start.
const worldContent = require('./world_other');
worldContent.select(options.worldContent);
{
    const why = presets.select(options.account);
    if (why) {
        process.stderr.write(`local_servers: --account: ${why}\n`);
        process.exit(2);
    }
}
if (options.culture !== undefined && options.culture !== 'absent') {
    try {
        JSON.parse(options.culture);
    } catch (e) {
        process.stderr.write('local_servers: --culture needs a JSON text or "absent"\n');
        process.exit(2);
    }
}

function report(obj) {
    process.stdout.write(JSON.stringify(masked(obj)) + '\n');
}

// Field names whose values are never printed (a flag such as "sessionKnown" is no secret). A store's
// transaction id names a purchase as its token does; the client's log masks it too (both spellings).
const SECRET = /token|payload|receipt|signature|secret|password|session|transa?s?ctionId/i;
const hidden = (v) => (v === undefined || v === null || v === '' ? '' : '<set>');

// A line with every secret's value masked, at any depth.
function masked(value) {
    if (Array.isArray(value)) return value.map(masked);
    if (!value || typeof value !== 'object') return value;
    const out = {};
    for (const [k, v] of Object.entries(value))
        out[k] = SECRET.test(k) && typeof v !== 'boolean' ? hidden(v) : masked(v);
    return out;
}

// A payload's fields for the log: secrets masked, long values cut.
function loggable(fields) {
    const out = {};
    if (!fields || typeof fields !== 'object') return out;
    for (const [k, v] of Object.entries(fields)) {
        if (SECRET.test(k) && typeof v !== 'boolean') out[k] = hidden(v);
        else if (typeof v === 'string') out[k] = v.length > 80 ? v.slice(0, 80) + '...' : v;
        else if (v === null || typeof v !== 'object') out[k] = v;
        else out[k] = Array.isArray(v) ? '[...]' : '{...}';
    }
    return out;
}

// ---- state of the run ------------------------------------------------------------------------------

let data;
try {
    data = fixtures.load(options.fixtures, {art: options.art && path.resolve(options.art), badTutorial: options.badTutorial});
} catch (e) {
    process.stderr.write(`local_servers: ${e.message}\n`);
    process.exit(2);
}

// The world opens before the feature modules load: they take their kept state from it.
const world = require('./world');
try {
    for (const note of world.open(options.world)) process.stderr.write(`local_servers: ${note}\n`);
} catch (e) {
    if (!(e instanceof world.WorldError)) throw e;
    process.stderr.write(`local_servers: ${e.message}\n`);
    process.exit(3);
}
process.on('exit', () => world.close());
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => process.exit(0));

// Game-server answers of the later contents, one module a feature in game/ (see game/README.md):
// each exports {replies: {"area:event": (payload, ctx) => body}}. An event two modules answer is
// a mistake and stops the servers at start.
const featureReplies = new Map();
const loginAmenders = [];  // modules' amendLogin(body, ctx): their part of the login reply
const lobbyAmenders = [];  // modules' amendLobby(body, ctx): their part of the lobby reply
{
    const dir = path.join(__dirname, 'game');
    const files = require('fs').existsSync(dir) ? require('fs').readdirSync(dir).filter((f) => f.endsWith('.js')).sort() : [];
    for (const f of files) {
        const mod = require(path.join(dir, f));
        if (typeof mod.amendLogin === 'function') loginAmenders.push(mod.amendLogin);
        if (typeof mod.amendLobby === 'function') lobbyAmenders.push(mod.amendLobby);
        // amendTable(name, table): a module's rows added to a table file for the run (its tag follows).
        if (typeof mod.amendTable === 'function') {
            for (const [name, table] of data.tables.entries()) {
                const json = JSON.parse(table.text);
                if (!mod.amendTable(name, json)) continue;
                table.text = JSON.stringify(json);
                table.etag = require('crypto').createHash('md5').update(table.text, 'utf8').digest('hex');
            }
        }
        for (const [name, fn] of Object.entries(mod.replies || {})) {
            if (featureReplies.has(name)) throw new Error(`game/${f}: ${name} is answered by ${featureReplies.get(name).file} too`);
            featureReplies.set(name, {file: f, fn});
        }
    }
}
let metaBase = '';
let gameUrl = '';
let metaRequests = 0;
const tableDownloads = new Map();  // file name -> downloads so far
// The sessions issued (kept as their hashes) and the lobby entries, kept in the world: a client
// that comes back after a restart is known.
const kept = {sessions: new Set(), sessionCounter: 0, lobbyEntries: 0};
world.keep('servers', () => kept);
// Modules write what a later login and lobby entry answer into the fixture's replies themselves
// (the story's clear, the attendance shown): those replies are the account's too.
world.keep('servers.loginReply', () => data.replies.login);
world.keep('servers.lobbyReply', () => data.replies.lobby);
const issuedSessions = {
    add: (id) => kept.sessions.add(world.hash(id)),
    has: (id) => kept.sessions.has(world.hash(id)),
};
let loginCount = 0;
let authCount = 0;
let worldListCount = 0;
const bundleDownloads = new Map();  // URL segment -> downloads so far
let dropped = false;

// A switch set on stdin counts from then on: "the first N" means the next N.
function restartCounts(name) {
    if (name === '--meta-down') metaRequests = 0;
    if (name === '--bad-table') tableDownloads.delete(options.badTable);
    if (name === '--login-refuse' || name === '--login-refuse-times') loginCount = 0;
    if (name === '--auth-refuse' || name === '--auth-refuse-times') authCount = 0;
    if (name === '--worldlist-status' || name === '--worldlist-status-times') worldListCount = 0;
    if (name === '--bad-bundle' || name === '--bad-bundle-times') bundleDownloads.clear();
    if (name === '--drop-once' || name === '--drop-once-after') dropped = false;
}

// ---- meta, login and content server -----------------------------------------------------------------

const META_PATHS = new Set(['/v2/info', '/v1/version', '/v1/maintenance', '/v2/worldList', '/v1/buildSave']);

function readBody(req, done) {
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
        size += c.length;
        if (size > 1 << 20) {
            req.destroy();
            return;
        }
        chunks.push(c);
    });
    req.on('end', () => done(Buffer.concat(chunks).toString('utf8')));
}

function send(res, status, body, type) {
    const bytes = Buffer.isBuffer(body) ? body : Buffer.from(body, 'utf8');
    res.writeHead(status, {'Content-Type': type || 'application/json; charset=utf-8', 'Content-Length': bytes.length});
    res.end(bytes);
}

function json(res, obj) {
    send(res, 200, JSON.stringify(obj));
    return 200;
}

// A world whose account has a character on each of two worlds (world_other.js): the world list's
// second world shows one too, played less lately than the first.
function worldsWithUsers(list) {
    if (!worldContent.current().usersOnTwoWorlds) return list;
    const first = list.find((e) => e && e.user);
    return list.map((e) => (e && !e.user && e.world && e.world.id === 2 && first
        ? Object.assign({}, e, {user: Object.assign({}, first.user, {userId: first.user.userId + 1, name: 'SecondWorldPlayer',
            exp: 300, loginDatetime: fixtures.expand('$NOW-3d', {})})})
        : e));
}

function handleMeta(p, form, res) {
    switch (p) {
        case '/v2/info': {
            const info = fixtures.infoReply(data, metaBase, gameUrl);
            if (options.culture === 'absent') delete info.culture;
            else if (options.culture !== undefined) info.culture = JSON.parse(options.culture);
            return json(res, info);
        }
        case '/v2/worldList':
            if (options.worldListStatus && worldListCount++ < options.worldListStatusTimes)
                return json(res, fixtures.worldListStatusReply(data, options.worldListStatus));
            // The member id names the account: the device's own on its every later start.
            if (form.uuid) world.login(form.uuid);  // a WriteError is refused by the caller
            return json(res, worldsWithUsers(fixtures.worldListReply(data, form.uuid || '', options.unknownWorld)));
        case '/v1/maintenance':
            return json(res, {status: 1});
        case '/v1/version':
        case '/v1/buildSave':
            return json(res, {res: 0, data: {}});
    }
    return 404;
}

function handleLogin(p, form, res) {
    switch (p) {
        case '/login/v1/auth': {
            if (options.authRefuse && authCount++ < options.authRefuseTimes)
                return json(res, {res: options.authRefuse, data: {}});
            if (!form.token) return json(res, {res: 401, data: {}});
            const sessionId = `fake-session-${++kept.sessionCounter}`;
            issuedSessions.add(sessionId);
            return json(res, {res: 0, data: {sessionId}});
        }
        case '/login/v3/compare':
            return json(res, {res: 0, data: {compair: {before: [], after: []}}});
        case '/login/v3/swap': {
            const sessionId = `fake-session-${++kept.sessionCounter}`;
            issuedSessions.add(sessionId);
            return json(res, {res: 0, data: {sessionId}});
        }
        case '/login/v1/leave':
            return json(res, {res: 0, data: {}});
    }
    return 404;
}

// A copy the client holds with the tag it was given is not sent again: 304, no body.
function unchanged(res, etag, ifNoneMatch) {
    if (!ifNoneMatch || ifNoneMatch !== etag) return false;
    res.writeHead(304, {ETag: etag});
    res.end();
    return true;
}

function handleContent(p, res, line, ifNoneMatch) {
    if (p.startsWith('/data/')) {
        const name = p.slice('/data/'.length);
        const table = data.tables.get(name);
        if (!table) return 404;
        if (unchanged(res, table.etag, ifNoneMatch)) return 304;
        const n = (tableDownloads.get(name) || 0) + 1;
        tableDownloads.set(name, n);
        if (options.badTable === name && n === 1) {
            // Cut in the middle: the client must refuse it and offer the download again.
            line.broken = true;
            send(res, 200, table.text.slice(0, Math.max(1, Math.floor(table.text.length / 2))));
            return 200;
        }
        res.setHeader('ETag', table.etag);
        send(res, 200, table.text);
        return 200;
    }
    // A replay file: the player's own ("replay/") or another player's ("best_replay/"); an
    // unknown name is a 404, as the content server answers a file it does not hold.
    const replay = /^\/cdn\/(replay|best_replay)\/([^/]+\/[^/]+)$/.exec(p);
    if (replay) {
        const bytes = data.replays.get(replay[2]);
        line.replay = replay[1];
        if (!bytes) return 404;
        send(res, 200, bytes, 'application/octet-stream');
        return 200;
    }
    // A shop banner or offer picture, drawn from its name.
    if (p.startsWith('/cdn/event/')) {
        const bytes = eventPicture(p.slice('/cdn/event/'.length));
        if (!bytes) return 404;
        send(res, 200, bytes, 'image/png');
        return 200;
    }
    if (p.startsWith('/bundle/')) {
        const segment = p.slice('/bundle/'.length);
        const bundle = data.bundleFiles.get(segment);
        if (!bundle) return 404;
        if (!bundle.etag) bundle.etag = require('crypto').createHash('md5').update(bundle.bytes).digest('hex');
        if (unchanged(res, bundle.etag, ifNoneMatch)) return 304;
        res.setHeader('ETag', bundle.etag);
        const n = (bundleDownloads.get(segment) || 0) + 1;
        bundleDownloads.set(segment, n);
        if (options.badBundle && segment.startsWith(options.badBundle + '-') && n <= options.badBundleTimes) {
            line.broken = options.badBundleMode;
            send(res, 200, fixtures.damagedBundle(bundle.bytes, options.badBundleMode), bundle.type);
            return 200;
        }
        if (options.slowBundle && options.slowBundle.split(',').some((name) => segment.startsWith(name + '-'))) {
            line.delayedMs = options.slowBundleMs;
            setTimeout(() => send(res, 200, bundle.bytes, bundle.type), options.slowBundleMs);
            return 200;
        }
        send(res, 200, bundle.bytes, bundle.type);
        return 200;
    }
    return 404;
}

// A response to send once the world has kept the request (the handlers' send() writes into it).
function heldResponse() {
    const held = {status: 0, body: '', type: undefined};
    held.writeHead = (status, headers) => {
        held.status = status;
        held.type = headers && headers['Content-Type'];
    };
    held.end = (bytes) => (held.body = bytes || '');
    return held;
}

// Runs an HTTP request's handler; a request the world could not keep is refused in its reply.
function unlessUnwritten(res, fn) {
    try {
        return fn();
    } catch (e) {
        if (!(e instanceof world.WriteError)) throw e;
        report({ev: 'error', message: e.message});
        return json(res, {res: world.WRITE_REFUSED, data: {}});
    }
}

const metaServer = http.createServer((req, res) => {
    readBody(req, (body) => {
        let p;
        try {
            p = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
        } catch (e) {
            p = '';
        }
        const form = req.method === 'POST' ? Object.fromEntries(new URLSearchParams(body)) : {};
        const line = {ev: 'request', method: req.method, path: p};
        // A content request asked with the tag of the copy the client holds.
        if (req.headers['if-none-match']) line.tagged = true;
        if (req.method === 'POST') line.fields = loggable(form);

        let status = 404;
        const refused = req.method === 'POST' && (META_PATHS.has(p) || p.startsWith('/login/')) ? failOnce.httpRefusal(p, report) : null;
        if (refused) {
            send(res, refused.status, JSON.stringify(refused.body));
            status = refused.status;
        } else if (META_PATHS.has(p) && metaRequests++ < options.metaDown) {
            if (options.metaDownMode === 'reset') {
                req.socket.destroy();
                status = 0;
            } else {
                send(res, 503, '{"error":"the meta server is down"}');
                status = 503;
            }
        } else if (req.method === 'POST' && META_PATHS.has(p)) {
            status = unlessUnwritten(res, () => handleMeta(p, form, res));
        } else if (req.method === 'POST' && p.startsWith('/login/')) {
            // The answer is held until the world has kept what the login changed.
            const held = heldResponse();
            status = unlessUnwritten(res, () => {
                const answered = world.request(() => handleLogin(p, form, held));
                if (held.status) send(res, held.status, held.body, held.type);
                return answered;
            });
        } else if (req.method === 'GET') {
            status = handleContent(p, res, line, req.headers['if-none-match']);
        }
        if (status === 404) send(res, 404, '{"error":"not found"}');
        line.status = status;
        report(line);
    });
});

// ---- game server ---------------------------------------------------------------------------------------

const gameHttp = http.createServer();
const io = require('socket.io')(gameHttp, {
    pingInterval: options.pingInterval,
    pingTimeout: options.pingTimeout,
    transports: ['websocket'],
    serveClient: false,
    cookie: false,
});

function knownWorld(wid) {
    return data.worlds.some((w) => w.world && w.world.wid === wid);
}

// What the account holds now, as the next login and lobby entry would answer it (built the same
// way, without counting as either): the figures a road's screens show.
function accountReport() {
    const ctx = {data, fixtures, options, report: () => {}};
    const login = fixtures.reply(data, 'login');
    for (const amend of loginAmenders) amend(login, ctx);
    const lobby = fixtures.reply(data, 'lobby');
    for (const amend of lobbyAmenders) amend(lobby, ctx);
    const user = (login.data && login.data.user) || {};
    const u = user.userdata || {};
    const total = (c) => Number((c && c.freeAmount) || 0) + Number((c && c.paidAmount) || 0);
    const units = (user.userUnits || []).map((x) => `${x.unitId}:${x.level}:${x.grade}`).sort();
    const alerts = (lobby.data && lobby.data.alerts) || [];
    const mail = alerts.find((a) => a && a.id === 10201);
    // Every figure as a text, in the form the client's "figures shown" line writes it.
    const figures = {
        ev: 'account',
        gold: total(u.gold),
        gems: total(u.gem),
        mileage: Number(u.mileage || 0),
        units: units.join(' '),
        clearedStage: worldContent.id('stage', Number(u.clearStoryPveId || 0)),
        guild: Number(u.guildId || 0),
        // From the first battle on: the introduction (1 and 2) is the device's.
        tutorials: (((user.tutorial || {}).completelist) || []).filter((id) => id > 2).sort((a, b) => a - b).join(' '),
        // The lobby's mail badge: on while a mail is unread.
        mailBadge: mail && Number(mail.value || 0) > 0 ? 'on' : 'off',
    };
    for (const k of Object.keys(figures)) if (k !== 'ev') figures[k] = String(figures[k]);
    return figures;
}

// The login reply: the account's snapshot, with the game's own session id, which
// "account:reConnect" sends back.
function loginSnapshot() {
    const body = fixtures.reply(data, 'login');
    for (const amend of loginAmenders) amend(body, {data, fixtures, options, report});
    if (body.data && body.data.sessionId) issuedSessions.add(body.data.sessionId);
    return body;
}

// The events replyTo answers itself (before the feature modules).
const OWN_EVENTS = new Set(['account:loginRe', 'account:login', 'chat:join', 'dual:check', 'dual:continue',
    'lobby:setlobby', 'account:reConnect', 'account:leave']);

// The reply body of one event.
function replyTo(name, payload) {
    switch (name) {
        case 'account:loginRe': {
            loginCount++;
            if (options.loginRefuse && loginCount <= options.loginRefuseTimes) {
                if (options.loginRefuse === 1014)
                    return {res: 1014, data: {reason: 3, startDtm: '2024-12-01 00:00:00', endDtm: options.sanctionEnd}};
                return {res: options.loginRefuse, data: {}};
            }
            if (!knownWorld(payload && payload.wid)) return {res: options.unknownWorldCode, data: {}};
            return loginSnapshot();
        }
        case 'account:login':
            // The guest login by name ({name, lang}): the same account's snapshot, no world asked.
            if (!payload || typeof payload !== 'object' || typeof payload.name !== 'string') {
                report({ev: 'refused', name, why: 'the request is not {name, lang}'});
                return {res: 1003, data: {}};
            }
            return loginSnapshot();
        case 'chat:join':
            return fixtures.reply(data, 'chatJoin');
        case 'dual:check':
            return fixtures.reply(data, options.dualRunning ? 'dualCheckRunning' : 'dualCheck');
        case 'dual:continue':
            if (options.dualContinueRefuse) return {res: options.dualContinueRefuse, data: {}};
            return {res: 0, data: {}};
        case 'lobby:setlobby': {
            // The day's attendance opens its popup on the first lobby entry only, as a game server
            // marks the day given; later entries (after a battle) carry it closed.
            const body = fixtures.reply(data, 'lobby');
            if (kept.lobbyEntries++ > 0 && body.data && Array.isArray(body.data.attendance))
                for (const a of body.data.attendance) a.popUp = 0;
            for (const amend of lobbyAmenders) amend(body, {data, fixtures, options, report});
            return body;
        }
        case 'account:reConnect':
            // {userId, sessionId}: taken back as it comes (its line reports whether the servers
            // issued the session: the socket tests reconnect without a login).
            if (!payload || typeof payload !== 'object' || !Number.isInteger(payload.userId)) {
                report({ev: 'refused', name, why: 'the request is not {userId, sessionId}'});
                return {res: 1003, data: {}};
            }
            return {res: 0, data: {}};
        case 'account:leave':
            if (!payload || typeof payload !== 'object' || Object.keys(payload).length !== 0) {
                report({ev: 'refused', name, why: 'the request is not an empty object'});
                return {res: 1003, data: {}};
            }
            return {res: 0, data: {}};
        default: {
            const feature = featureReplies.get(name);
            if (feature) return feature.fn(payload, {data, fixtures, options, report});
            // A request nobody answers is a gap of these servers, not a success: refused, and
            // reported for the check that fails on it.
            report({ev: 'unanswered', name});
            return {res: 1003, data: {}};
        }
    }
}

// Ends the client's TCP connection without a close frame, as a lost network does.
function destroyTcp(socket) {
    const ws = socket.conn.transport && socket.conn.transport.socket;
    if (ws && ws._socket) ws._socket.destroy();
}

function cut(socket, name) {
    report({ev: 'drop', name});
    destroyTcp(socket);
}

io.on('connection', (socket) => {
    const sid = socket.conn.id;
    report({ev: 'connection', sid});
    let doomed = false;  // a drop is on its way: nothing more is answered on this connection
    socket.use((packet, next) => {
        const name = packet[0];
        if (typeof name !== 'string') return next();
        const ack = typeof packet[packet.length - 1] === 'function' ? packet[packet.length - 1] : null;
        const payload = packet.length > 1 && typeof packet[1] !== 'function' ? packet[1] : undefined;
        const line = {ev: 'event', name, fields: loggable(payload)};
        if (name === 'account:loginRe' || name === 'account:reConnect')
            line.sessionKnown = !!(payload && issuedSessions.has(payload.sessionId));
        if (doomed) {
            line.unanswered = true;
            report(line);
            return next();
        }
        if (options.dropOnce === name && !dropped) {
            dropped = doomed = true;
            report(line);
            cut(socket, name);
            return next();
        }
        // The failure day refuses the first event of each kind before its own answer is worked out.
        // The answer and every change it makes are kept in one transaction before it is sent.
        // The modules answer in the present world's stage ids; the second world's are turned here.
        // Only what the answering module can reach is compared with the file (world.js, reachedBy).
        const feature = OWN_EVENTS.has(name) ? null : featureReplies.get(name);
        let body;
        try {
            body = world.request(() => failOnce.refusal(name, report) ||
                worldContent.stagesOut(replyTo(name, worldContent.stagesIn(payload))),
            feature ? path.join(__dirname, 'game', feature.file) : null);
        } catch (e) {
            // A change the world cannot write is not made: the request is refused, the servers go on.
            if (!(e instanceof world.WriteError)) throw e;
            report({ev: 'error', message: e.message});
            body = {res: world.WRITE_REFUSED, data: {}};
        }
        // A feature may precede its answer with server pushes (body.$before = [{event, body}], sent
        // in order ahead of it) and follow it with more (body.$then = [{event, body, after}]).
        const ahead = Array.isArray(body.$before) ? body.$before : [];
        const pushes = Array.isArray(body.$then) ? body.$then : [];
        delete body.$before;
        delete body.$then;
        line.res = body.res;
        report(line);
        for (const p of ahead) {
            report({ev: 'push', name: p.event});
            socket.emit(p.event, p.body);
        }
        if (ack) ack(body);
        else socket.emit(name, body);
        for (const p of pushes)
            setTimeout(() => {
                if (doomed || !socket.connected) return;
                report({ev: 'push', name: p.event});
                socket.emit(p.event, p.body);
            }, p.after || 0);
        if (options.dropOnceAfter === name && !dropped) {
            dropped = doomed = true;
            // The reply must reach the client first: cut once engine.io has handed it over.
            let done = false;
            const later = () => {
                if (done) return;
                done = true;
                setTimeout(() => cut(socket, name), 20);
            };
            socket.conn.once('drain', later);
            setTimeout(later, 200);
        }
        next();
    });
    socket.on('disconnect', (reason) => report({ev: 'disconnect', sid, reason}));
});

// ---- life ---------------------------------------------------------------------------------------------------

let stopping = false;
function stop(reason) {
    if (stopping) return;
    stopping = true;
    report({ev: 'stopped', reason});
    for (const s of Object.values(io.sockets.sockets)) destroyTcp(s);
    io.close();
    metaServer.close();
    // Whatever is still open (keep-alive connections) must not keep the process.
    setTimeout(() => process.exit(0), 200).unref();
}

metaServer.on('error', (e) => report({ev: 'error', message: String(e.message)}));
gameHttp.on('error', (e) => report({ev: 'error', message: String(e.message)}));

metaServer.listen(options.metaPort, '127.0.0.1', () => {
    if (stopping) return;
    metaBase = `http://127.0.0.1:${metaServer.address().port}/`;
    gameHttp.listen(options.port, '127.0.0.1', () => {
        if (stopping) return;
        const port = gameHttp.address().port;
        gameUrl = `ws://127.0.0.1:${port}/socket.io/?EIO=3&transport=websocket`;
        report({ev: 'listening', meta: metaBase, game: gameUrl, port, metaPort: metaServer.address().port});
    });
});

setTimeout(() => stop('max-seconds'), options.maxSeconds * 1000);

readline.createInterface({input: process.stdin}).on('line', (line) => {
    const t = line.trim();
    if (!t) return;
    let c = {cmd: t};
    if (t.startsWith('{')) {
        try {
            c = JSON.parse(t);
        } catch (e) {
            report({ev: 'error', message: 'bad command line'});
            return;
        }
    }
    if (c.cmd === 'quit') return stop('quit');
    if (c.cmd === 'account') {
        report(accountReport());
    } else if (c.cmd === 'set') {
        const name = String(c.switch || '').startsWith('--') ? c.switch : '--' + c.switch;
        const why = START_ONLY.has(name) ? `${name} is fixed at start` : setSwitch(name, c.value);
        if (why) report({ev: 'error', message: why});
        else restartCounts(name);
    } else {
        report({ev: 'error', message: 'unknown command ' + String(c.cmd).slice(0, 40)});
    }
    if (c.id !== undefined) report({ev: 'done', id: c.id});
});
process.stdin.on('end', () => stop('stdin closed'));
