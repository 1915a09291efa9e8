// Mayhem arena answers of the game server: "mayhemArena:info", ":ranking", ":battleRecord",
// ":timeRewardGet" and ":battleStart". The battle's end report is the rtends module's.
//
// The arena: season 1 in its first week, tier 1, 30 of 100 time reward points accrued. Its entry
// tickets (8000107) are the lobby's ticket list's (game/lobby.js: two at the start, charged and
// bought through "lobby:ticketcharge"), its charge tickets (8000007) the wallet's (game/account.js);
// the info reply lists both. The ranking has 12 players: page 1 holds 10, page 2 the last
// 2, page 3 none. The records: page 1 holds 2, later pages none.
//
// Strict as the server is: a request whose members are not exactly the ones the server reads
// (names, order, types) is refused with res 1; a start that names another season or week than the
// info reply's, or comes without a ticket, is refused with res 2; a claim with nothing accrued
// likewise.
//
// Switches (environment): TOV_MAYHEM_START_REFUSE=CODE answers the first battle start of the run
// {"res": CODE} (the next one goes through); TOV_MAYHEM_REWARD_REFUSE=CODE every time reward
// claim. The account preset's "mayhemRoster" (game/presets.js) gives the player the ten units a
// mayhem deck needs (units 1001-1010, their missing unit rows added to the unit table).
// Reports: {"ev":"mayhem","step":NAME,...} for each answer, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const presets = require('./presets');
const equipment = require('./equipment');
const account = require('./account');
const lobby = require('./lobby');

const {me, isInt, keysAre, empty, refuse, bySwitch, hoursFromNow} = require('./checks');

const ENTRY_TICKET = 8000107;
const CHARGE_TICKET = 8000007;
const state = {timeReward: 30, starts: 0, started: false};
const held = () => (lobby.ticketListRow(ENTRY_TICKET) || {amount: 0}).amount;

const deck = (units) => ({skillSymbolId: 1000001, units: units.map((unit, i) => ({pos: i + 1, unit, grade: 1, level: 10,
    equip: []})), skills: []});

function mayhem() {
    return {season: 1, seasonSeq: 1, point: 1000, win: 4, lose: 2, totalWin: 9, totalLose: 5, winStack: 2, ranking: 7,
        tier: 1, bestTier: 1, rate: -1, remainTime: [2419200, 300000],
        timeReward: {amount: state.timeReward, limit: 100, updateTime: hoursFromNow(-1)}};
}

function tickets(ctx) {
    const entry = lobby.ticketListRow(ENTRY_TICKET);
    return ctx.fixtures.expand([entry, {id: 72, ticketId: CHARGE_TICKET, amount: account.tickets(CHARGE_TICKET, 0), buyCount: 0,
        resetTime: entry.resetTime}], {});
}

function rankEntry(userId, rank, name, point) {
    return {userId, portrait: 1001, point, rank, tier: 1, name, exp: 0, guildId: 0, guildName: '[b]Mob[/b]',
        guildmarkIcon: 0, guildmarkBackground: 0, userDeck: deck([1002, 1001])};
}

function battleUser(userId, name, point) {
    return {user: {userId, name, pvpPoint: point, deck: deck([1001, 1002, 1003]), guildId: 0, guildName: '',
        guildmarkIcon: 0, guildmarkBackground: 0}};
}

function info(payload, ctx) {
    const name = 'mayhemArena:info';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    state.started = false;
    ctx.report({ev: 'mayhem', step: name});
    return {res: 0, data: {mayhem: mayhem(), tickets: tickets(ctx), tierConfirm: [], seasonFinish: [], seasonStart: []}};
}

function ranking(payload, ctx) {
    const name = 'mayhemArena:ranking';
    if (!keysAre(payload, ['page']) || !isInt(payload.page) || payload.page < 1) return refuse(ctx, name, 'not {page}', 1);
    const all = 12;
    const rows = [];
    for (let i = (payload.page - 1) * 10; i < Math.min(all, payload.page * 10); i++)
        rows.push(rankEntry(me + 200 + i, i + 1, `Brawler${i + 1}`, 3000 - i * 50));
    ctx.report({ev: 'mayhem', step: name, page: payload.page, rows: rows.length});
    return {res: 0, data: {page: payload.page, myRanking: rankEntry(me, 7, 'Me', 1000), ranking: rows}};
}

function battleRecord(payload, ctx) {
    const name = 'mayhemArena:battleRecord';
    if (!keysAre(payload, ['page']) || !isInt(payload.page) || payload.page < 1) return refuse(ctx, name, 'not {page}', 1);
    const records = payload.page === 1 ? [
        {id: 8101, winType: 1, point: 20, updateTime: hoursFromNow(-3),
            players: [battleUser(me, 'Me', 1000), battleUser(me + 301, 'Raider<1>', 1100)]},
        {id: 8102, winType: 0, point: -10, updateTime: hoursFromNow(-5),
            players: [battleUser(me, 'Me', 980), battleUser(me + 302, 'Raider<2>', 1200)]},
    ] : [];
    ctx.report({ev: 'mayhem', step: name, page: payload.page, rows: records.length});
    return {res: 0, data: {page: payload.page, records}};
}

function timeReward(payload, ctx) {
    const name = 'mayhemArena:timeRewardGet';
    if (!empty(payload)) return refuse(ctx, name, 'carries members', 1);
    const code = bySwitch('TOV_MAYHEM_REWARD_REFUSE');
    if (code) return refuse(ctx, name, 'refused by TOV_MAYHEM_REWARD_REFUSE', code);
    if (state.timeReward < 1) return refuse(ctx, name, 'nothing accrued', 2);
    const amount = state.timeReward;
    state.timeReward = 0;
    ctx.report({ev: 'mayhem', step: name, amount});
    return {res: 0, data: {rewards: [{id: 0, itemId: 1, itemType: 1, freeAmount: amount, paidAmount: 0, groupId: 0,
        isHotevent: false}], timeReward: mayhem().timeReward}};
}

function battleStart(payload, ctx) {
    const name = 'mayhemArena:battleStart';
    if (!keysAre(payload, ['id', 'seq']) || !isInt(payload.id) || !isInt(payload.seq))
        return refuse(ctx, name, 'not {id, seq}', 1);
    const now = mayhem();
    if (payload.id !== now.season || payload.seq !== now.seasonSeq) return refuse(ctx, name, 'another season or week', 2);
    if (held() < 1) return refuse(ctx, name, 'no ticket', 2);
    if (state.started) return refuse(ctx, name, 'a battle already started', 2);
    state.starts += 1;
    const code = bySwitch('TOV_MAYHEM_START_REFUSE');
    if (code && state.starts === 1) return refuse(ctx, name, 'refused by TOV_MAYHEM_START_REFUSE', code);
    lobby.takeTickets(ENTRY_TICKET, 1);
    state.started = true;
    ctx.report({ev: 'mayhem', step: name, id: payload.id, seq: payload.seq});
    return {res: 0, data: {battleData: {name: 'Warlord', userId: me + 400, pvpPoint: 1050, guildId: 0, guildName: '',
        deck: deck([1001, 1002, 1003])}}};
}

// The ten units of a full mayhem deck; the player starts with 1001 and 1002.
function amendLogin(body) {
    if (!presets.account().mayhemRoster) return;
    const user = body && body.data && body.data.user;
    if (!user || !Array.isArray(user.userUnits)) return;
    for (let unitId = 1001; unitId <= 1010; unitId++) {
        if (user.userUnits.some((u) => u.unitId === unitId)) continue;
        user.userUnits.push({id: 5000000 + unitId, userId: me, unitId, grade: 1, level: 10, costumeId: 0, pos: 0,
            ...equipment.wornSlots(unitId)});
    }
}

// The unit rows of those ten units the unit table lacks (1005-1010, made like 1003, each with its
// own name and portrait).
function amendTable(name, table) {
    if (!presets.account().mayhemRoster || name !== 'unit' || !Array.isArray(table.unit)) return false;
    const model = table.unit.find((u) => u.id === 1003);
    if (!model) return false;
    for (let id = 1005; id <= 1010; id++)
        if (!table.unit.some((u) => u.id === id)) table.unit.push(Object.assign({}, model, {id, nameId: `Txt_Unit_${id}`, icon: `Icon_Char_${id}`}));
    return true;
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('mayhem.state', () => state);

module.exports = {
    amendLogin,
    amendTable,
    replies: {
        'mayhemArena:info': info,
        'mayhemArena:ranking': ranking,
        'mayhemArena:battleRecord': battleRecord,
        'mayhemArena:timeRewardGet': timeReward,
        'mayhemArena:battleStart': battleStart,
    },
};
