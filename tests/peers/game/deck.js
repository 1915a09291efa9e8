// Deck answers of the game server: "deck:list" (the decks of one slot mode) and "deck:save" (one
// deck stored and sent back); the older "game:slotchange" (the current unit deck or spell symbol
// switched, its slots written) and "lobby:saveUnitDeck" (a collection-battle or guild-raid deck
// stored and sent back). The decks start from fixtures/decks.json and live for the run.
//
// Strict as the server is: a request whose members are missing, out of order, of the wrong type
// or out of range is refused with res 1; a save that places a unit or a spell twice, uses a
// board position twice or holds no unit is refused with res 2. The environment variable
// TOV_DECK_SAVE_REFUSE=CODE makes every save answer {"res": CODE} (the refused save).
// Each stored save is reported as {"ev":"deckSave","deck":{...}}.
'use strict';

const world = require('../world');

const fs = require('fs');
const path = require('path');

const fixture = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'decks.json'), 'utf8'));
const decks = new Map();  // "mode/slot" -> deck
let nextId = 1000;
for (const d of fixture.decks) decks.set(`${d.mode}/${d.slot}`, d);

const isInt = (v) => Number.isInteger(v);
const keysAre = (o, keys) => {
    const k = Object.keys(o);
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};

function list(payload) {
    if (!payload || !keysAre(payload, ['mode', 'slots']) || !isInt(payload.mode) || !Array.isArray(payload.slots) ||
        !payload.slots.every(isInt))
        return {res: 1, data: {}};
    const out = [];
    for (const slot of payload.slots) {
        const key = `${payload.mode}/${slot}`;
        if (!decks.has(key))
            decks.set(key, {id: nextId++, mode: payload.mode, slot, name: '', skillSymbolId: 0, units: [], skills: []});
        out.push(decks.get(key));
    }
    return {res: 0, data: {decks: out}};
}

function save(payload, ctx) {
    const refuse = Number(process.env.TOV_DECK_SAVE_REFUSE || 0);
    if (refuse) return {res: refuse, data: {}};
    if (!payload) return {res: 1, data: {}};
    const base = ['mode', 'slot', 'name', 'skillSymbolId', 'units', 'skills'];
    const callFrom = payload.callFrom;
    if (!keysAre(payload, callFrom === undefined ? base : [...base, 'callFrom'])) return {res: 1, data: {}};
    if (callFrom !== undefined && callFrom !== 'UIPlaceInfoChar' && callFrom !== 'UIPlaceInfoContents')
        return {res: 1, data: {}};
    const {mode, slot, name, skillSymbolId, units, skills} = payload;
    if (!isInt(mode) || mode === 50 || !isInt(slot) || typeof name !== 'string' || !isInt(skillSymbolId) ||
        !Array.isArray(units) || !Array.isArray(skills))
        return {res: 1, data: {}};
    const unitOk = (u) => u && keysAre(u, ['pos', 'unit']) && isInt(u.pos) && u.pos >= 1 && u.pos <= 10 && isInt(u.unit);
    const skillOk = (s) => s && keysAre(s, ['pos', 'skill']) && isInt(s.pos) && s.pos >= 1 && s.pos <= 8 && isInt(s.skill);
    if (!units.every(unitOk) || !skills.every(skillOk)) return {res: 1, data: {}};
    const unique = (xs) => new Set(xs).size === xs.length;
    const most = mode === 150 ? 8 : mode === 130 ? 10 : 5;
    if (units.length < 1 || units.length > most || !unique(units.map((u) => u.unit)) ||
        !unique(units.map((u) => u.pos)) || !unique(skills.map((s) => s.skill)) || !unique(skills.map((s) => s.pos)))
        return {res: 2, data: {}};
    const key = `${mode}/${slot}`;
    const before = decks.get(key);
    const deck = {id: before ? before.id : nextId++, mode, slot, name, skillSymbolId, units, skills};
    decks.set(key, deck);
    ctx.report({ev: 'deckSave', deck});
    return {res: 0, data: {deck}};
}

// "game:slotchange": {lastslotindex, lastskillsymbol, isch (1: the unit deck), isMode, userId,
// slots: [{slot, pos, itemId}]}; the reply carries nothing the client reads.
function slotChange(payload, ctx) {
    if (!payload || !keysAre(payload, ['lastslotindex', 'lastskillsymbol', 'isch', 'isMode', 'userId', 'slots']))
        return {res: 1, data: {}};
    const {lastslotindex, lastskillsymbol, isch, isMode, userId, slots} = payload;
    if (![lastslotindex, lastskillsymbol, isch, isMode, userId].every(isInt) || (isch !== 0 && isch !== 1) ||
        !Array.isArray(slots))
        return {res: 1, data: {}};
    const slotOk = (s) => s && keysAre(s, ['slot', 'pos', 'itemId']) && isInt(s.slot) && isInt(s.pos) && isInt(s.itemId);
    if (!slots.every(slotOk)) return {res: 1, data: {}};
    ctx.report({ev: 'slotChange', isch, slot: isch === 1 ? lastslotindex : lastskillsymbol, slots: slots.length});
    return {res: 0, data: {}};
}

// "lobby:saveUnitDeck": {mode, slot, skillSymbolId, unit: [{unit, pos}]}, stored as the deck of that
// mode and slot and sent back as "deck"; the same placement rules as "deck:save" (res 2).
function saveUnitDeck(payload, ctx) {
    if (!payload || !keysAre(payload, ['mode', 'slot', 'skillSymbolId', 'unit'])) return {res: 1, data: {}};
    const {mode, slot, skillSymbolId, unit} = payload;
    if (!isInt(mode) || !isInt(slot) || !isInt(skillSymbolId) || !Array.isArray(unit)) return {res: 1, data: {}};
    const unitOk = (u) => u && keysAre(u, ['unit', 'pos']) && isInt(u.unit) && isInt(u.pos) && u.pos >= 1 && u.pos <= 10;
    if (!unit.every(unitOk)) return {res: 1, data: {}};
    const unique = (xs) => new Set(xs).size === xs.length;
    if (unit.length < 1 || !unique(unit.map((u) => u.unit)) || !unique(unit.map((u) => u.pos))) return {res: 2, data: {}};
    const key = `${mode}/${slot}`;
    const before = decks.get(key);
    const units = unit.map((u) => ({pos: u.pos, unit: u.unit}));
    const deck = {id: before ? before.id : nextId++, mode, slot, name: before ? before.name : '', skillSymbolId, units,
        skills: before ? before.skills : []};
    decks.set(key, deck);
    ctx.report({ev: 'deckSave', deck});
    return {res: 0, data: {deck}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('deck.decks', () => decks);
world.keep('deck.nextId', () => nextId, (v) => (nextId = v));

// The story deck of an account whose lobby offers a second character: unit 1002 beside the leader,
// in the login and in the stored deck alike.
const STORY_KEY = '10/0';
function withSecond(deck) {
    if (deck && Array.isArray(deck.units) && !deck.units.some((u) => u.unit === 1002) &&
        !deck.units.some((u) => u.pos === 6))
        deck.units.push({pos: 6, unit: 1002});
}
function amendLogin(body) {
    const preset = require('./presets').account();
    if (!preset || !preset.lobbyPair) return;
    withSecond(decks.get(STORY_KEY));
    const user = body && body.data && body.data.user;
    const story = user && Array.isArray(user.userDeck) ? user.userDeck.find((d) => d.mode === 10 && d.slot === 0) : null;
    const stored = decks.get(STORY_KEY);
    if (story && stored) story.units = stored.units.map((u) => ({...u}));
}

module.exports = {
    amendLogin,
    // The stored deck of a slot mode and slot (none before one is stored or listed).
    deckOf: (mode, slot) => decks.get(`${mode}/${slot}`) || null,
    replies: {
        'deck:list': (payload) => list(payload),
        'deck:save': (payload, ctx) => save(payload, ctx),
        'game:slotchange': (payload, ctx) => slotChange(payload, ctx),
        'lobby:saveUnitDeck': (payload, ctx) => saveUnitDeck(payload, ctx),
    },
};
