// The fixture data of local_servers.js, read once at start from a fixtures folder:
//   tables/<fileName>.json    the table files, listed in the information reply with an ETag
//                             (the MD5 of the file's bytes); listed in the order of
//                             tables/order.json when present, then by name
//   bundles.json              the asset bundles ({name, version, assets}) and the asset
//                             catalogue, built into the client's bundle container on load
//                             (a sound or voice asset holds its clip's length in seconds as
//                             text: the client's audio keeps clips as a name and a length)
//   metaInfo.json             the information reply without the addresses and lists
//   worldList.json            the world list (every "$UUID" becomes the requesting member id)
//   worldListStatus.json      the failure form of the world list ("$STATUS" becomes the status)
//   replays/<category>/<name>.json  recorded battles (lists of to-client battle messages),
//                             served at "cdn/replay/..." and "cdn/best_replay/..." gzip-compressed
//   login.json, chatJoin.json, dualCheck.json, dualCheckRunning.json, lobby.json
//                             the game server's replies, whole envelopes {"res", "data"}
// The icon bundle also carries the sample icons the build makes (tools/art/icons.cpp): every
// PNG of the art folder replaces the stub of its name or is added, with its catalogue entry
// ("icon\\Art\\<name>.png"). The art folder is the one named (load's `art`, then $TOV_ART_DIR),
// else the build's: art/icons of the folder the servers are started from (a build folder, as the
// tests start them) or build/<preset>/art/icons of the tree holding this folder. Found nowhere,
// the load fails with the places it looked: a servers' copy without its pictures would answer
// every icon the screens ask for with nothing.
// In the replies and the world list, the texts "$NOW", "$NOW-<n>d", "$NOW+<n>d" (n days) and
// "$NOW-<n>h" (hours), "$NOW-<n>m" (minutes) become the local date and time of that moment,
// "yyyy-MM-ddTHH:mm:ss".
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const worldContent = require('./world_other');

const BUNDLE_MAGIC = 'TOVB1';

function readJson(file) {
    try {
        return JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (e) {
        throw new Error(`fixture ${file}: ${e.message}`);
    }
}

function pad(n) {
    return String(n).padStart(2, '0');
}

function localTime(d) {
    return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:` +
        `${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
}

// A copy of value with every placeholder text replaced.
function expand(value, vars) {
    if (typeof value === 'string') {
        const m = /^\$NOW(?:([+-])(\d+)([dhm]))?$/.exec(value);
        if (m) {
            const d = new Date();
            if (m[1]) {
                const n = Number(m[2]) * (m[1] === '-' ? -1 : 1);
                if (m[3] === 'd') d.setDate(d.getDate() + n);
                else if (m[3] === 'h') d.setHours(d.getHours() + n);
                else d.setMinutes(d.getMinutes() + n);
            }
            return localTime(d);
        }
        if (Object.prototype.hasOwnProperty.call(vars, value)) return vars[value];
        return value;
    }
    if (Array.isArray(value)) return value.map((v) => expand(v, vars));
    if (value && typeof value === 'object') {
        const out = {};
        for (const [k, v] of Object.entries(value)) out[k] = expand(v, vars);
        return out;
    }
    return value;
}

// The client's bundle container: the magic line, the manifest line, then the payload.
function buildContainer(bundle) {
    const parts = [];
    let offset = 0;
    const assets = bundle.assets.map((a) => {
        if (a.kind === 'template') return {name: a.name, kind: 'template', template: a.template};
        const bytes = a.kind === 'text' ? Buffer.from(a.text, 'utf8') : Buffer.from(a.base64 || '', 'base64');
        parts.push(bytes);
        const entry = {name: a.name, kind: a.kind, offset, length: bytes.length};
        offset += bytes.length;
        return entry;
    });
    const manifest = {name: bundle.name, version: String(bundle.version), size: offset, assets};
    return Buffer.concat([Buffer.from(`${BUNDLE_MAGIC}\n${JSON.stringify(manifest)}\n`, 'utf8'), ...parts]);
}

function hasPictures(folder) {
    try {
        return fs.statSync(folder).isDirectory() && fs.readdirSync(folder).some((f) => f.endsWith('.png'));
    } catch (e) {
        return false;
    }
}

// The folder of the built sample icons; throws with the places looked at when there is none.
function artFolder(named) {
    const looked = [];
    for (const [how, folder] of [['--art', named], ['$TOV_ART_DIR', process.env.TOV_ART_DIR]]) {
        if (!folder) continue;
        // A folder that was named and holds nothing is a mistake, not a reason to look elsewhere.
        if (hasPictures(folder)) return folder;
        throw new Error(`the sample pictures: ${how} ${folder} holds no PNG pictures`);
    }
    const candidates = [path.join(process.cwd(), 'art', 'icons'),
        ...['dev', 'ci', 'asan', 'fuzz'].map((preset) => path.join(__dirname, '..', '..', 'build', preset, 'art', 'icons'))];
    for (const folder of candidates) {
        if (hasPictures(folder)) return folder;
        looked.push(path.resolve(folder));
    }
    throw new Error(`the sample pictures were not found: looked in ${looked.join(', ')}; ` +
        'build the client (its art_icons_png target) or name the folder with --art DIR');
}

function addSampleIcons(bundleSpec, catalogue, named) {
    const icon = bundleSpec.bundles.find((b) => b.name === 'icon');
    if (!icon) return;
    const folder = artFolder(named);
    for (const file of fs.readdirSync(folder).filter((f) => f.endsWith('.png')).sort()) {
        const base64 = fs.readFileSync(path.join(folder, file)).toString('base64');
        // A stub of the same name in another bundle would load over the drawn icon: all go.
        const stubs = bundleSpec.bundles.flatMap((b) => b.assets.filter((a) => a.name === file));
        for (const stub of stubs) {
            stub.kind = 'binary';
            stub.base64 = base64;
        }
        if (!stubs.length) icon.assets.push({name: file, kind: 'binary', base64});
        if (!(file in catalogue)) catalogue[file] = `icon\\Art\\${file}`;
    }
}

// The damages of --bad-tutorial: the first tutorial a new account meets after the introduction
// (the first row of the user table's "tutorialSequence" that is not a game-start row) is named
// with a template no bundle holds ("missing"), or its template is cut in half ("cut"), has its
// "steps" as an object ("steps-object"), a number for its first step's kind ("kind-number") or
// every step's name 5,000 characters long ("long-text").
const TUTORIAL_DAMAGES = ['missing', 'cut', 'steps-object', 'kind-number', 'long-text'];

function damageFirstTutorial(tables, bundleSpec, mode) {
    const user = tables.get('user');
    const json = user && JSON.parse(user.text);
    const row = json && (json.tutorialSequence || []).find((r) => r.startOption !== 3);
    if (!row) throw new Error('--bad-tutorial: the user table has no tutorial after the introduction');
    if (mode === 'missing') {
        row.prefab += '_Missing';
        user.text = JSON.stringify(json);
        user.etag = crypto.createHash('md5').update(user.text, 'utf8').digest('hex');
        return;
    }
    const asset = bundleSpec.bundles.flatMap((b) => b.assets).find((a) => a.name === `${row.prefab}.prefab`);
    if (!asset) throw new Error(`--bad-tutorial: no bundle holds ${row.prefab}.prefab`);
    if (mode === 'cut') {
        asset.text = asset.text.slice(0, Math.floor(asset.text.length / 2));
        return;
    }
    const tree = JSON.parse(asset.text);
    if (mode === 'steps-object') tree.steps = Object.fromEntries(tree.steps.map((step, i) => [String(i), step]));
    if (mode === 'kind-number') tree.steps[0].kind = 7;
    if (mode === 'long-text') for (const step of tree.steps) step.name = (step.name || 'Step').padEnd(5000, 'x');
    asset.text = JSON.stringify(tree);
}

// The players' season (3) ends a month after the day the servers start, as the game server's
// season pass says (game/pass.js), rather than the table file's far date.
function withSeasonEnd(text) {
    const table = JSON.parse(text);
    const row = (table.pass || []).find((r) => r.id === 3);
    if (!row) return text;
    row.endDtm = require('./game/pass').seasonEndText();
    return JSON.stringify(table);
}

// opts: {art: the sample pictures' folder (else found, see above), badTutorial: a damage of
// TUTORIAL_DAMAGES}.
function load(dir, opts = {}) {
    const tablesDir = path.join(dir, 'tables');
    const names = fs.readdirSync(tablesDir).filter((f) => f.endsWith('.json') && f !== 'order.json')
        .map((f) => f.slice(0, -'.json'.length)).sort();
    const orderFile = path.join(tablesDir, 'order.json');
    const order = fs.existsSync(orderFile) ? readJson(orderFile) : [];
    const listed = [...order.filter((n) => names.includes(n)), ...names.filter((n) => !order.includes(n))];

    const tables = new Map();
    for (const name of listed) {
        let text = fs.readFileSync(path.join(tablesDir, name + '.json'), 'utf8');
        JSON.parse(text);  // a broken fixture fails here, not in the client
        // The second world serves its own version of some tables (world_other.js).
        if (worldContent.turnsTable(name)) text = JSON.stringify(worldContent.table(name, JSON.parse(text)), null, 1);
        if (name === 'seasonPass') text = withSeasonEnd(text);
        tables.set(name, {text, etag: crypto.createHash('md5').update(text, 'utf8').digest('hex')});
    }

    const bundleSpec = readJson(path.join(dir, 'bundles.json'));
    const os = bundleSpec.os || 'aos';
    const catalogue = bundleSpec.catalogue ? readJson(path.join(dir, bundleSpec.catalogue.file)) : null;
    if (catalogue) addSampleIcons(bundleSpec, catalogue, opts.art);
    if (opts.badTutorial) damageFirstTutorial(tables, bundleSpec, opts.badTutorial);
    const bundleFiles = new Map();  // URL segment -> {bytes, type}
    const bundleList = [];
    for (const b of bundleSpec.bundles) {
        const bytes = buildContainer(b);
        const segment = `${b.name}-${os}-${b.version}`;
        bundleFiles.set(segment, {bytes, type: 'application/octet-stream'});
        bundleList.push({name: b.name, os, version: String(b.version), filesize: String(bytes.length)});
    }
    if (bundleSpec.catalogue) {
        const c = bundleSpec.catalogue;
        const bytes = Buffer.from(JSON.stringify(catalogue), 'utf8');
        bundleFiles.set(`ResourceFile-${os}-${c.version}`, {bytes, type: 'application/json; charset=utf-8'});
        bundleList.push({name: 'ResourceFile', os, version: String(c.version), filesize: String(bytes.length)});
    }

    // Recorded battles: replays/<category>/<name>.json, each the list of a battle's to-client
    // messages, served gzip-compressed as the list's text in one JSON string.
    const replays = new Map();  // "<category>/<name>" -> gzip bytes
    const replaysDir = path.join(dir, 'replays');
    if (fs.existsSync(replaysDir))
        for (const category of fs.readdirSync(replaysDir).sort())
            for (const f of fs.readdirSync(path.join(replaysDir, category)).filter((n) => n.endsWith('.json')).sort()) {
                const list = readJson(path.join(replaysDir, category, f));
                replays.set(`${category}/${f.slice(0, -'.json'.length)}`,
                    require('zlib').gzipSync(Buffer.from(JSON.stringify(JSON.stringify(list)), 'utf8')));
            }

    const replies = {};
    for (const name of ['login', 'chatJoin', 'dualCheck', 'dualCheckRunning', 'lobby'])
        replies[name] = readJson(path.join(dir, name + '.json'));

    return {
        tables,
        bundleFiles,
        replays,
        bundleList,
        info: readJson(path.join(dir, 'metaInfo.json')),
        worlds: readJson(path.join(dir, 'worldList.json')),
        worldListStatus: readJson(path.join(dir, 'worldListStatus.json')),
        replies,
    };
}

function infoReply(data, metaBase, gameUrl) {
    return Object.assign({}, data.info, {
        url: {
            cdn: metaBase + 'cdn',  // the client appends "/"
            data: metaBase + 'data/',
            game: gameUrl,
            login: metaBase + 'login/',
            bundle: metaBase + 'bundle/',
        },
        files: [...data.tables.entries()].map(([fileName, t]) => ({fileName, ETag: t.etag})),
        bundles: data.bundleList,
    });
}

// A world of an id no server knows, first in the list, with no character of the account.
function unknownWorldEntry(uuid) {
    return {
        uuid,
        guest: true,
        world: {id: 9999, wid: 'w9999', name: 'Txt_World_Name_9999', recommand: false, state: 0, banner: -1,
            traffic: 0, options: ['ORU', 'NOT_A_WORLD_OPTION']},
        user: null,
    };
}

function worldListReply(data, uuid, unknownWorld) {
    const list = expand(data.worlds, {$UUID: uuid});
    if (unknownWorld) list.unshift(unknownWorldEntry(uuid));
    return list;
}

function worldListStatusReply(data, status) {
    return expand(data.worldListStatus, {$STATUS: status});
}

// A damaged copy of a bundle container: "corrupt" is random bytes of the same length, "truncate"
// the first half, "size" a sound container of a different length (its manifest carries padding).
function damagedBundle(bytes, mode) {
    if (mode === 'truncate') return bytes.subarray(0, Math.floor(bytes.length / 2));
    if (mode === 'size') {
        const text = bytes.toString('latin1');
        const start = BUNDLE_MAGIC.length + 1;
        const end = text.indexOf('\n', start);
        const manifest = JSON.parse(bytes.subarray(start, end).toString('utf8'));
        manifest.padding = 'x'.repeat(16);
        return Buffer.concat([Buffer.from(`${BUNDLE_MAGIC}\n${JSON.stringify(manifest)}\n`, 'utf8'), bytes.subarray(end + 1)]);
    }
    return crypto.randomBytes(bytes.length);
}

function reply(data, name) {
    return expand(data.replies[name], {});
}

module.exports = {TUTORIAL_DAMAGES, load, infoReply, worldListReply, worldListStatusReply, reply, buildContainer, expand, damagedBundle};
