// The second world of the local servers (`local_servers.js --world-content other`): the same game
// run with other content, as a second server would run it, so the roads are played against a
// world they were not written beside. The present world stays the default. The servers select the
// world once at start, before the game modules load; a module asks `current()` and keeps its own
// value for whatever the table leaves out, and names its ids through the maps here so that every
// module that shares an id changes it alike. The third world (`--world-content third`, THIRD
// below) is made the same way, with ids and counts of its own.
//
// Ids: a module keeps working in the present world's ids and turns them into this world's where
// they leave it (`id(kind, n)`) and back where a request brings them in (`presentId(kind, n)`).
// The table files the client downloads are turned alike (`table(name, json)`, which
// local_fixtures.js and any module that reads a table file apply), so the screens and the servers
// agree on every id; an id this world adds (the shop's other tabs) is the same in both directions.
// Stage ids follow a rule (`stageOffset`) and cross the servers' edge in both directions in one
// place (`stagesIn`/`stagesOut`, applied to every game-server request and answer), so the modules
// that keep the story, hard mode, rankings and profiles work in the present world's stage ids.
'use strict';

const text = (id, english) => ({id, korean: english, english, japanese: english, ch_cn: english, ch_tw: english});

const OTHER = {
    // The colosseum's ranking: one short page.
    rankingPlayers: 7,
    // The mail box's advertisement mails: none.
    adMails: false,
    // The guilds: other ids and names; a guild line comes back with no other member answering.
    guildIds: {301: 611, 302: 612, 303: 613, 304: 614, 305: 615},
    guildNames: {301: 'Morning Watch', 302: 'Iron Gate', 303: 'Drifters', 304: 'Elm Hollow', 305: 'Cinder Court'},
    guildChatAnswer: false,
    ids: {
        // The shop's slots: the gold tab's three rows, the cash shop's money row, the costume
        // package, the limited offers, the season passes and the relay package's steps.
        shopSlot: {2001: 2101, 2002: 2102, 2003: 2103, 70: 170, 6901: 6911, 4001: 4011, 4002: 4012, 4101: 4111, 4102: 4112,
            4201: 4211, 4202: 4212, 4203: 4213},
        // The cash shop's tabs of the limited offers, the season passes and the relay package (tab id and group).
        shopTab: {40: 44, 41: 45, 42: 48},
        // The summon products of the banners (the tutorial banner's too).
        summonProduct: {1: 11, 2: 12, 3: 13, 4: 14, 5: 15, 61: 71, 62: 72, 63: 73},
        // The events the events screen lists (not the coin events and mini-games).
        event: {901: 1901, 902: 1902, 903: 1903, 904: 1904, 905: 1905, 906: 1906, 907: 1907},
        // The event missions' sheets: the stage missions' and the tower missions' panels.
        eventPanel: {901: 1951, 905: 1955},
        // The mail box's mails.
        mail: {501: 8501, 502: 8502, 503: 8503, 504: 8504, 505: 8505, 506: 8506, 507: 8507},
        // The daily, weekly, gem and guide missions' groups.
        mission: {100: 3100, 101: 3101, 102: 3102, 103: 3103, 104: 3104, 105: 3105, 106: 3106, 107: 3107, 108: 3108, 109: 3109},
    },
    // The stages (story, hard, event and the stages the tables name as conditions) are numbered
    // under another prefix: a present stage id 1xxxxxx or 2xxxxxx is 5xxxxxx or 6xxxxxx here. A rule
    // rather than a table, since the tables name stages no stage row holds (the content opening
    // stages ahead of the sample story); one offset keeps every comparison of stage ids as it was.
    stageOffset: 4000000,
    // The gold tab's rows are named and priced otherwise, and the normal shop has two more tabs.
    shopTabs: [
        {id: 22, groupId: 22, shopSlotItemId: 122, name: 'Txt_Shop_22', slots: [[2201, 25, 1, 1], [2202, 26, 2, 2]]},
        {id: 23, groupId: 23, shopSlotItemId: 123, name: 'Txt_Shop_23', slots: [[2301, 25, 1, 1]]},
    ],
    // A new account holds two summon tickets of the unit banner.
    summonTickets: 2,
    summonTitles: {Txt_Summon_Knight: 'Txt_Summon_Vanguard', Txt_Summon_Gold: 'Txt_Summon_Coin'},
    // The quest missions: a new account stands in their second chapter.
    questChapter: 2,
    // The hot time that runs is the arena's, in its last hour (the lobby counts it down).
    hotTime: {id: 203, type: 3, addrate: 100, key: 'Txt_HotTime_Arena', icon: 'Arena', minutes: 40},
    // The spell an account with "newSpell" may gain from its pieces (game/newspell.js): another one.
    newSpell: {id: 200801, upgradeId: 2008, name: 'Frost Lance', icon: 'Icon_Skill_200501', pieces: 31,
        desc: 'A lance of ice pierces one enemy and slows it.', descRT: 'A lance of ice pierces the nearest enemy.'},
};

// The third world of the local servers (`--world-content third`): what a server written apart
// from this one showed, beside its own ids and counts. Its first battle's board holds no unit
// wearing a state on the first turn; no summon is one a new account can pay (the gold banner
// costs more gold than it holds, the gem pulls more gems); the mail box's general tab holds only
// expired and received mails, the others' the mails to take; no stage-mission event runs; the
// account has a character on each of two worlds; and the cash shop's goods go to the mail box.
const THIRD = {
    rankingPlayers: 12,
    adMails: false,
    guildIds: {301: 711, 302: 712, 303: 713, 304: 714, 305: 715},
    guildNames: {301: 'Salt Road', 302: 'High Ward', 303: 'Reed Marsh', 304: 'Old Quarry', 305: 'Lantern Hall'},
    ids: {
        shopSlot: {2001: 3201, 2002: 3202, 2003: 3203, 70: 270, 6901: 6921, 4001: 4021, 4002: 4022, 4101: 4121, 4102: 4122},
        shopTab: {40: 46, 41: 47},
        summonProduct: {1: 21, 2: 22, 3: 23, 4: 24, 5: 25, 61: 81, 62: 82, 63: 83},
        event: {901: 2901, 902: 2902, 903: 2903, 904: 2904, 905: 2905, 906: 2906, 907: 2907},
        eventPanel: {901: 2951, 905: 2955},
        mail: {501: 9501, 502: 9502, 503: 9503, 504: 9504, 505: 9505, 506: 9506, 507: 9507},
        mission: {100: 4100, 101: 4101, 102: 4102, 103: 4103, 104: 4104, 105: 4105, 106: 4106, 107: 4107, 108: 4108, 109: 4109},
    },
    // Story stages 7xxxxxx, hard stages 8xxxxxx.
    stageOffset: 6000000,
    // No summon ticket held, 20 gems, and gold banners (units, spells) dearer than the gold held.
    summonTickets: 0,
    wallet: {gemFree: 20, gemPaid: 0},
    summonPrices: {1: 200000, 61: 200000, 62: 200000, 63: 200000},
    // The mails: the general tab (category 0) holds only what has expired or been taken.
    mailOnOtherTabs: true,
    // The events list has no stage-mission event.
    noStageMissions: true,
    // The world list shows a character on each of two worlds.
    usersOnTwoWorlds: true,
    // A cash purchase's goods are sent to the mail box: the answer carries them, no currency pack.
    purchasesByMail: true,
    // The first story battle's enemies wear no state on the first turn.
    firstTurnWithoutStates: true,
    // Unit 1002 starts at its grade's level cap (level 20 at grade 0): [level, grade].
    unitGrowth: {1002: [20, 0]},
};

// The shop table of this world: the slots' and tabs' ids, the gold tab's own products, the two tabs more.
function shopTable(t) {
    const slot = (n) => id('shopSlot', n);
    for (const r of t.shop || []) {
        if (r.id in selected.ids.shopTab) r.id = selected.ids.shopTab[r.id];
        if (r.groupId in selected.ids.shopTab) r.groupId = selected.ids.shopTab[r.groupId];
    }
    // A slot sold for money is keyed to its store code by its id, which names its product group:
    // the group is renamed with the slot.
    for (const r of t.shopSlotItem || []) {
        const renamed = slot(r.id);
        if (renamed !== r.id && r.productGroupId === r.id) {
            for (const p of t.shopProductGroupId || []) if (p.productGroupId === r.id) p.productGroupId = renamed;
            r.productGroupId = renamed;
        }
        r.id = renamed;
    }
    if (!selected.shopTabs) return t;
    const product = (id, productGroupId, name, price) => Object.assign({}, (t.shopProductGroupId || []).find((r) => r.id === 20),
        {id, productGroupId, name, desc: name + '_Desc', price});
    t.shopProductGroupId.push(product(25, 250, 'Txt_Product_25', 12), product(26, 260, 'Txt_Product_26', 4),
        product(27, 270, 'Txt_Product_27', 8));
    // The gold tab's rows: a large chest and two small purses (the last one sold out).
    for (const r of t.shopSlotItem)
        if (r.shopSlotItemId === 120) r.productGroupId = r.slot === 1 ? 250 : 260;
    const goldTab = t.shop.find((r) => r.id === 2);
    const goldSlot = t.shopSlotItem.find((r) => r.id === slot(2001));
    for (const tab of selected.shopTabs) {
        t.shop.push(Object.assign({}, goldTab, {id: tab.id, groupId: tab.groupId, shopSlotItemId: tab.shopSlotItemId, name: tab.name}));
        for (const [id, product, slotType, n] of tab.slots)
            t.shopSlotItem.push(Object.assign({}, goldSlot, {id, shopSlotItemId: tab.shopSlotItemId, slotType, slot: n,
                productGroupId: product === 25 ? 250 : product === 26 ? 260 : 270, buyCount: 5}));
    }
    return t;
}

// The event table of this world: the listed events' ids and their mission sheets'.
function eventTable(t) {
    const ev = selected.ids.event;
    const panel = selected.ids.eventPanel;
    for (const r of t.event || []) {
        if (!(r.id in ev)) continue;
        const present = r.id;
        r.id = ev[present];
        // The target is a mission sheet, or the event itself (the on-time event asks by it).
        if (r.target in panel) r.target = panel[r.target];
        else if (r.target === present) r.target = r.id;
    }
    for (const r of t.eventMission || []) if (r.groupId in panel) r.groupId = panel[r.groupId];
    // An event the screen does not list (the first-payment offer) reads its days from the same
    // sheets, under this world's ids.
    for (const r of t.event || []) if (r.target in panel) r.target = panel[r.target];
    // The story stage an event opens with.
    for (const r of t.event || []) if (Number.isInteger(r.stageId)) r.stageId = stage(r.stageId);
    return t;
}

// The mission table of this world: the missions' groups.
function missionTable(t) {
    for (const r of t.mission || []) r.missionGroupid = id('mission', r.missionGroupid);
    for (const r of t.missionGroup || []) r.groupid = id('mission', r.groupid);
    return t;
}

// The members of the stage tables that name a stage (not the AI a stage fights, nor its texts and
// scenes, which stay keyed as they are).
const STAGE_ROW_KEYS = ['id', 'clearStoryPveId', 'nextLevel', 'openStageId'];
const stage = (n) => id('stage', n);

// The story table of this world: the normal and hard stages, their order and the hard stages'
// opening stages.
function storyTable(t) {
    for (const sheet of ['storyPve', 'storyPveHard', 'storyPveHardOpen'])
        if (Array.isArray(t[sheet])) t[sheet] = turned(t[sheet], STAGE_ROW_KEYS, stage);
    return t;
}

// The user table of this world: the tutorials due on reaching a stage and the contents a stage opens.
function userTable(t) {
    const STAGE_REACHED = 1;
    for (const r of t.tutorialSequence || []) if (r.startOption === STAGE_REACHED) r.param = stage(r.param);
    for (const r of t.userContentsOpen || []) r.stageId = stage(r.stageId);
    return t;
}

// The dungeon table of this world: the story stage that opens each symbol dungeon floor.
function dungeonTable(t) {
    for (const r of t.symbolDungeon || []) r.openCondition = stage(r.openCondition);
    return t;
}

// The texts this world's content names besides the present world's.
function textTable(t) {
    if (selected !== OTHER) return t;
    (t.TextCommon || []).push(
        text('Txt_Shop_22', 'Supply Depot'), text('Txt_Shop_23', 'Night Market'),
        text('Txt_Product_25', 'Coin Chest'), text('Txt_Product_25_Desc', 'A chest of gold coins.'),
        text('Txt_Product_26', 'Coin Purse'), text('Txt_Product_26_Desc', 'A purse of gold coins.'),
        text('Txt_Product_27', 'Coin Crate'), text('Txt_Product_27_Desc', 'A crate of gold coins.'),
        text('Txt_Summon_Vanguard', 'Vanguard Summon'), text('Txt_Summon_Coin', 'Coin Summon'));
    return t;
}

// The monster table of this world: on the third, the enemies of the first chapter's stages
// carry no skill of their own that puts a state on them as the battle starts.
function monsterTable(t) {
    if (!selected.firstTurnWithoutStates) return t;
    const firstChapter = new Set();
    for (const r of t.AI_Monster || [])
        if (r.id >= 1010000 && r.id < 1020000) for (let i = 1; i <= 5; ++i) if (r[`unit${i}`]) firstChapter.add(r[`unit${i}`]);
    for (const r of t.Monster || []) if (firstChapter.has(r.id)) delete r.add_Skill;
    return t;
}

const TABLES = {shop: shopTable, event: eventTable, mission: missionTable, TextCommon: textTable, storyPve: storyTable,
    user: userTable, dungeon: dungeonTable, monster: monsterTable};

// The members of the game server's requests and answers that name a stage. A number under one of
// them that is no stage id (an AI's id in an end report, a tower floor) is left as it is.
const STAGE_KEYS = ['pvebattleIndex', 'clearStoryPveId', 'lastStoryPveId', 'selectStageId', 'stageId', 'myStageId',
    'autoClearStageId', 'openStageId', 'stage'];

// A request of this world's stage ids in the present world's (the ranking's rewards name the
// stage as their target too).
function stagesIn(payload) {
    if (!selected.stageOffset) return payload;
    return turned(payload, [...STAGE_KEYS, 'targetId'], (n) => presentId('stage', n));
}

// An answer of the present world's stage ids in this world's.
function stagesOut(body) {
    if (!selected.stageOffset || !body || typeof body !== 'object') return body;
    const out = turned(Object.assign({}, body, {$before: undefined, $then: undefined}), STAGE_KEYS, stage);
    for (const key of ['$before', '$then']) {
        if (Array.isArray(body[key])) out[key] = body[key].map((p) => Object.assign({}, p, {body: stagesOut(p.body)}));
        else delete out[key];
    }
    return out;
}

let selected = {};

// The present world's stage ids: story stages 1xxxxxx, hard stages 2xxxxxx.
const isPresentStage = (n) => Number.isInteger(n) && n >= 1000000 && n < 3000000;

// Selects the world the servers run: "present" (the default), "other" or "third".
function select(name) {
    selected = name === 'other' ? OTHER : name === 'third' ? THIRD : {};
}

function current() {
    return selected;
}

// The world's id of the present world's guild id.
function guildId(id) {
    return (selected.guildIds && selected.guildIds[id]) || id;
}

// This world's id of a present-world id of a kind (shopSlot, summonProduct, event, ...).
function id(kind, n) {
    if (kind === 'stage') return selected.stageOffset && isPresentStage(n) ? n + selected.stageOffset : n;
    const map = selected.ids && selected.ids[kind];
    return map && map[n] !== undefined ? map[n] : n;
}

// The present world's id of this world's id n (n itself when this world has no other for it).
function presentId(kind, n) {
    // A number outside this world's stage ids is left as it is: an AI's id names no stage.
    if (kind === 'stage') return selected.stageOffset && isPresentStage(n - selected.stageOffset) ? n - selected.stageOffset : n;
    const map = selected.ids && selected.ids[kind];
    if (!map) return n;
    for (const [present, other] of Object.entries(map)) if (other === n) return Number(present);
    // A present id this world has renamed is no id of this world.
    return n in map ? -1 : n;
}

// A copy of value (a request or an answer) whose members named in keys, numbers or lists of
// numbers at any depth, are turned by fn (id or presentId of a kind).
function turned(value, keys, fn) {
    if (Array.isArray(value)) return value.map((v) => turned(v, keys, fn));
    if (!value || typeof value !== 'object') return value;
    const out = {};
    for (const [k, v] of Object.entries(value)) {
        if (keys.includes(k) && Number.isInteger(v)) out[k] = fn(v);
        else if (keys.includes(k) && Array.isArray(v) && v.every(Number.isInteger)) out[k] = v.map(fn);
        else out[k] = turned(v, keys, fn);
    }
    return out;
}

// Whether this world turns the table file name.
function turnsTable(name) {
    return (selected === OTHER || selected === THIRD) && name in TABLES;
}

// This world's version of a table file's parsed JSON (the same object, changed in place).
function table(name, json) {
    return turnsTable(name) ? TABLES[name](json) : json;
}

module.exports = {select, current, guildId, id, presentId, turned, turnsTable, table, stagesIn, stagesOut};
