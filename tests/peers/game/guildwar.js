// The guild war's game-server answers: the war lobby of the player's guild (301) in its battle
// phase against guild 902, the rankings, buffs, the leader's camp assignment, sign-ups, defence
// decks, the match situation and history (with the results of earlier matches on the first
// lobby), and the field: entering it, one camp, the focus mark,
// an attack's start and end, each followed by the pushes it causes.
//
// Every request is checked strictly: its keys must be exactly the client's keys in the client's
// order, each of its kind; anything else is refused with 1 and reported. Refusals play the
// server's codes: 6831 for a fourth focus mark, 6816 for a mark on a destroyed camp, 6802 for an
// attack on a camp that is not standing, and, with TOV_GUILDWAR_END=1, 6801 (the war is over)
// on an attack's end. An attack without a ticket (TOV_GUILDWAR_TICKETS=0) is refused as well.
'use strict';

const world = require('../world');

const PLAYER = 700001;
const MY_GUILD = require('../world_other').guildId(301);
const ENEMY_GUILD = 902;
const FOCUS_LIMIT = 6831;
const FOCUS_REFUSED = 6816;
const NOT_STANDING = 6802;
const WAR_OVER = 6801;
const DESTROY = -1, NONE = 0, FIGHT = 1;

let state = null;

function user(userId, name, guildId) {
    return {userId, name, exp: 1200, portrait: 1001, guildId};
}

function camp(campId, userId, extra) {
    return Object.assign({campId, state: NONE, campLife: 1000, userId, opSign: 0, regenLeftSec: 0}, extra || {});
}

function fresh() {
    const mine = [[1, 700001, 'FixturePlayer'], [2, 900302, 'Bo'], [3, 900303, 'Cy']];
    const enemy = [[1, 990001, 'Rook [b]One[/b]'], [2, 990002, 'Rook Two'], [3, 990003, 'Rook Three'], [4, 990004, 'Rook Four']];
    return {
        myCamps: mine.map(([id, u, n]) => ({user: user(u, n, MY_GUILD), camp: camp(id, u)})),
        enemyCamps: enemy.map(([id, u, n]) => ({user: user(u, n, ENEMY_GUILD), camp: camp(id, u)})),
        used: {useUnits: [], skillSymbolIds: []},
        battleKey: 0,
        attacking: 0,
        buffs: [],
        // The enemy guild has bought the war's attack buff (skill group 1: attack 120%): its
        // camps' details carry it, and their defenders fight with it.
        enemyBuffs: [1],
        // The player's attack tickets, as the lobby's ticket list gave them (TOV_GUILDWAR_TICKETS).
        tickets: (() => {
            const n = Number.parseInt(process.env.TOV_GUILDWAR_TICKETS || '2', 10);
            return Number.isInteger(n) && n >= 0 ? n : 2;
        })(),
    };
}

function st() {
    if (!state) state = fresh();
    return state;
}

function refuse(ctx, name, why, code) {
    ctx.report({ev: 'refused', name, why});
    return {res: code || 1};
}

// 'int' an integer, 'id' a positive integer, 'num' a number, 'ids' an array of positive
// integers, 'units' an array of {"unitId", "hp"} objects.
function kindOk(kind, v) {
    if (kind === 'int') return Number.isInteger(v);
    if (kind === 'id') return Number.isInteger(v) && v > 0;
    if (kind === 'num') return typeof v === 'number';
    if (kind === 'ids') return Array.isArray(v) && v.every((x) => Number.isInteger(x) && x > 0);
    if (kind === 'units') {
        return Array.isArray(v) && v.every((u) => u && typeof u === 'object' && Object.keys(u).join() === 'unitId,hp' &&
            Number.isInteger(u.unitId) && typeof u.hp === 'number' && u.hp >= 0 && u.hp <= 1);
    }
    return false;
}

function check(ctx, name, payload, shape) {
    const ok = payload && typeof payload === 'object' && !Array.isArray(payload) &&
        Object.keys(payload).join() === Object.keys(shape).join() &&
        Object.keys(shape).every((k) => kindOk(shape[k], payload[k]));
    if (!ok) return refuse(ctx, name, `the payload is not ${JSON.stringify(Object.keys(shape))} in order`);
    return null;
}

function base(id, name) {
    return {
        id, name, masterUserId: 900000 + id, masterName: 'M', point: 120, donation: 0, pointUpdateTime: '$NOW-1d',
        markIcon: 3, markBackground: 12, joinMethod: 0, joinRestriction: 0, joinRestrictionValue: 0,
        introduce: '', notice: '', memberNum: 3,
    };
}

function match(guildId) {
    return {seasonId: 3, matchId: 'm-3-1', matchNo: 1, matchGroup: 0, guildId, winType: 0, totalPower: 52000, totalScore: 0};
}

function side(guildId, name) {
    return {base: base(guildId, name), match: match(guildId),
        winLose: {totalScore: 0, defaultLose: 0, lose: 0, none: 0, win: 0, defaultWin: 0, draw: 0}, buff: []};
}

function members() {
    return st().myCamps.map((c, i) => ({
        userId: c.user.userId, name: c.user.name, exp: 1200, portrait: 1001, guildId: MY_GUILD, guildName: 'Dawn Riders',
        guildmarkIcon: 3, guildmarkBackground: 12, joinState: 2, campId: c.camp.campId, battlePower: 17000 - i * 100, score: 0,
    }));
}

function field() {
    const s = st();
    return {
        myGuild: {guild: base(MY_GUILD, 'Dawn Riders'), match: match(MY_GUILD)},
        enemyGuild: {guild: base(ENEMY_GUILD, 'Iron [i]Rooks[/i]'), match: match(ENEMY_GUILD)},
        useDeck: s.used,
        myGuildCamps: s.myCamps,
        enemyGuildCamps: s.enemyCamps,
        remainTime: '$NOW+6h',
        seasonState: 4,
    };
}

// A camp's defending deck: two units at their full strength.
function campDeck() {
    const unit = (pos, id) => ({pos, unit: id, grade: 1, level: 10, equip: []});
    return {deck: {skillSymbolId: 1000001, units: [unit(1, 1001), unit(6, 1003)], skills: []}};
}

function ticketList(n) {
    return [{id: 4, ticketId: 8000111, amount: n, buyCount: 0, resetTime: '$NOW+6h'}];
}

function ok(ctx, data, then) {
    return ctx.fixtures.expand(Object.assign({res: 0, data}, then ? {$then: then} : {}), {});
}

// A finished match of the two guilds, as the war lobby's pending results carry it: the enemy
// guild listed first, so the own side is the second entry.
function finishedMatch(matchNo, myWin) {
    const entry = (guildId, name, winType, point) => ({matchId: `m-3-${matchNo}`, guildId, name, markIcon: 3, markBackground: 12,
        winType, point, score: point * 4, viewRewards: point > 0 ? [{id: 1, itemId: 1, itemType: 1, freeAmount: 500, paidAmount: 0, groupId: 0, isHotevent: false}] : []});
    return {seasonId: 3, matchNo, rewards: [], matchs: [entry(ENEMY_GUILD, 'Iron Rooks', myWin ? -1 : 1, myWin ? 0 : 3),
        entry(MY_GUILD, 'Dawn Riders', myWin ? 1 : -1, myWin ? 3 : 0)]};
}

// The guild's match record: two earlier matches (a win and a draw) and the running one.
function matchHistory() {
    const info = (guildId, name, winType, totalScore, matchNo) => ({base: base(guildId, name),
        match: Object.assign(match(guildId), {matchId: `m-3-${matchNo}`, matchNo, winType, totalScore})});
    const entry = (matchNo, winType, enemyScore) => ({matchNo, startDt: `$NOW-${4 - matchNo}d`,
        myGuild: info(MY_GUILD, 'Dawn Riders', winType, 0, matchNo), enemyGuild: info(ENEMY_GUILD, 'Iron Rooks', 0, enemyScore, matchNo)});
    return {myGuild: base(MY_GUILD, 'Dawn Riders'), winLose: {totalScore: 40, defaultLose: 0, lose: 0, none: 1, win: 1, defaultWin: 0, draw: 1},
        history: [entry(3, 0, 0), entry(1, 1, 12), entry(2, 3, 20)], matchNo: 3};
}

function enemyOf(userId) {
    return st().enemyCamps.find((c) => c.user.userId === userId);
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('guildwar.state', () => state, (v) => (state = v));

module.exports = {
    replies: {
        'guildBattle:infoRe': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:infoRe', payload, {});
            if (bad) return bad;
            ctx.report({ev: 'guildWar', what: 'info'});
            // The first lobby of the run brings an earlier match's result and the running one's.
            const s = st();
            const first = !s.resultsShown;
            s.resultsShown = true;
            return ok(ctx, {
                guildId: MY_GUILD, seasonId: 3, seasonState: 4, seasonJoin: true, remainTime: '$NOW+6h', myScore: 0,
                matchNo: 1, matchGroup: 0, members: members(), buffs: st().buffs,
                preResults: first ? [finishedMatch(1, true)] : [], curResults: first ? [finishedMatch(2, false)] : [], seasonResults: [],
            });
        },
        'guildBattle:ranking': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:ranking', payload, {matchGroup: 'int'});
            if (bad) return bad;
            const row = (id, name, rank) => Object.assign(base(id, name), {ranking: {
                rank, seasonId: 3, guildId: id, matchNo: 1, matchGroup: 0, totalPower: 50000, totalPoint: 30 - rank, totalScore: 12.5}});
            return ok(ctx, {ranking: [row(MY_GUILD, 'Dawn Riders', 1), row(ENEMY_GUILD, 'Iron Rooks', 2)], maxGroup: null});
        },
        'guildBattle:prevRanking': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:prevRanking', payload, {matchGroup: 'int'});
            if (bad) return bad;
            return ok(ctx, {ranking: [], maxGroup: 0});
        },
        'guildBattle:buyBuff': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:buyBuff', payload, {id: 'id'});
            if (bad) return bad;
            if (st().buffs.includes(payload.id)) return refuse(ctx, 'guildBattle:buyBuff', 'bought already');
            st().buffs.push(payload.id);
            return ok(ctx, {buffs: st().buffs, updateInfos: []});
        },
        'guildBattle:campList': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:campList', payload, {});
            if (bad) return bad;
            return ok(ctx, {members: members()});
        },
        'guildBattle:campSet': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:campSet', payload, {attacks: 'ids', defences: 'ids'});
            if (bad) return bad;
            ctx.report({ev: 'guildWar', what: 'campSet', attacks: payload.attacks.length, defences: payload.defences.length});
            return ok(ctx, {members: members()});
        },
        'guildBattle:campSetAuto': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:campSetAuto', payload, {});
            if (bad) return bad;
            return ok(ctx, {members: members()});
        },
        'guildBattle:leaderJoinAccept': (payload, ctx) => check(ctx, 'guildBattle:leaderJoinAccept', payload, {}) || ok(ctx, {}),
        'guildBattle:memberJoinAccept': (payload, ctx) => check(ctx, 'guildBattle:memberJoinAccept', payload, {}) || ok(ctx, {}),
        'guildBattle:combatStatus': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatStatus', payload, {});
            if (bad) return bad;
            return ok(ctx, {myGuild: side(MY_GUILD, 'Dawn Riders'), enemyGuild: side(ENEMY_GUILD, 'Iron Rooks')});
        },
        'guildBattle:combatStatusHistory': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatStatusHistory', payload, {});
            if (bad) return bad;
            ctx.report({ev: 'guildWar', what: 'history'});
            return ok(ctx, matchHistory());
        },
        // A member's defence deck: the guild's own members only.
        'guildBattle:memberDeckDetail': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:memberDeckDetail', payload, {targetId: 'id'});
            if (bad) return bad;
            if (!st().myCamps.some((c) => c.user.userId === payload.targetId)) return refuse(ctx, 'guildBattle:memberDeckDetail', 'not a member');
            ctx.report({ev: 'guildWar', what: 'memberDeck', targetId: payload.targetId});
            // A member's own deck also shows its spells.
            const deck = campDeck();
            deck.deck.skills = [{skillId: 100101, pos: 1, grade: 1, level: 1}, {skillId: 100102, pos: 2, grade: 1, level: 1}];
            return ok(ctx, deck);
        },
        'guildBattle:combatStatusMemberHistory': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatStatusMemberHistory', payload, {});
            if (bad) return bad;
            return ok(ctx, {ranking: st().myCamps.map((c, i) => ({user: c.user,
                rankInfo: {rank: i + 1, seasonId: 3, userId: c.user.userId, totalScore: 10 - i, attackCount: 1}}))});
        },
        'guildBattle:combatEnter': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatEnter', payload, {});
            if (bad) return bad;
            ctx.report({ev: 'guildWar', what: 'enter'});
            return ok(ctx, field());
        },
        'guildBattle:combatDetail': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatDetail', payload, {guildId: 'id', userId: 'id'});
            if (bad) return bad;
            const camps = payload.guildId === MY_GUILD ? st().myCamps : payload.guildId === ENEMY_GUILD ? st().enemyCamps : null;
            const c = camps && camps.find((x) => x.user.userId === payload.userId);
            if (!c) return refuse(ctx, 'guildBattle:combatDetail', 'no such camp');
            ctx.report({ev: 'guildWar', what: 'detail', campId: c.camp.campId});
            return ok(ctx, {camp: Object.assign({}, c.camp, {campPower: 16000, campDeck: campDeck(), unitInfo: []}), user: c.user,
                buff: payload.guildId === ENEMY_GUILD ? st().enemyBuffs : st().buffs});
        },
        'guildBattle:combatSetFocus': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:combatSetFocus', payload, {campId: 'id'});
            if (bad) return bad;
            const s = st();
            const c = s.enemyCamps.find((x) => x.camp.campId === payload.campId);
            if (!c) return refuse(ctx, 'guildBattle:combatSetFocus', 'no such camp');
            if (c.camp.state === DESTROY) return refuse(ctx, 'guildBattle:combatSetFocus', 'a destroyed camp', FOCUS_REFUSED);
            if (!c.camp.opSign && s.enemyCamps.filter((x) => x.camp.opSign).length >= 3)
                return refuse(ctx, 'guildBattle:combatSetFocus', 'three marks already', FOCUS_LIMIT);
            c.camp.opSign = 1;
            return ok(ctx, {campId: c.camp.campId},
                [{event: 'guildBattle:setFocusNfy', after: 20, body: {res: 0, data: {enemyGuildId: ENEMY_GUILD, campId: c.camp.campId}}}]);
        },
        'guildBattle:start': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:start', payload, {enemyUserId: 'id'});
            if (bad) return bad;
            const s = st();
            const c = enemyOf(payload.enemyUserId);
            if (!c) return refuse(ctx, 'guildBattle:start', 'no such defender');
            if (c.camp.state !== NONE) return refuse(ctx, 'guildBattle:start', 'the camp is not standing', NOT_STANDING);
            if (s.tickets < 1) return refuse(ctx, 'guildBattle:start', 'no attack ticket');
            s.tickets -= 1;
            c.camp.state = FIGHT;
            s.attacking = c.user.userId;
            s.battleKey += 1;
            ctx.report({ev: 'guildWar', what: 'start', campId: c.camp.campId, battleKey: s.battleKey});
            return ok(ctx, {battleKey: s.battleKey, enemyUserId: c.user.userId, tickets: ticketList(s.tickets)},
                [{event: 'guildBattle:attackStartNfy', after: 20, body: {res: 0, data: {defenceUserId: c.user.userId}}}]);
        },
        // The enemy units' shares of their hit points decide the camp: all at 0 destroys it.
        'guildBattle:end': (payload, ctx) => {
            const bad = check(ctx, 'guildBattle:end', payload,
                {battleKey: 'int', enemy: 'units', skillSymbolId: 'int', useUnits: 'ids', iswin: 'int'});
            if (bad) return bad;
            const s = st();
            if (![0, 1].includes(payload.iswin)) return refuse(ctx, 'guildBattle:end', 'iswin is not 0 or 1');
            if (payload.battleKey !== s.battleKey || !s.attacking) return refuse(ctx, 'guildBattle:end', 'not the running battle');
            const c = enemyOf(s.attacking);
            s.attacking = 0;
            if (process.env.TOV_GUILDWAR_END === '1') {
                c.camp.state = NONE;
                return refuse(ctx, 'guildBattle:end', 'the war is over', WAR_OVER);
            }
            const destroyed = payload.iswin === 1;
            c.camp.state = destroyed ? DESTROY : NONE;
            if (destroyed) Object.assign(c.camp, {campLife: 0, regenLeftSec: 600, opSign: 0});
            s.used.useUnits.push(...payload.useUnits.filter((u) => !s.used.useUnits.includes(u)));
            if (payload.skillSymbolId > 0) s.used.skillSymbolIds.push(payload.skillSymbolId);
            ctx.report({ev: 'guildWar', what: 'end', iswin: payload.iswin, enemy: payload.enemy.length});
            return ok(ctx, {earnScore: destroyed ? 12.7 : 3.2}, [
                {event: 'guildBattle:attackEndNfy', after: 20, body: {res: 0, data: {defenceUserId: c.user.userId, destroy: destroyed ? 1 : 0}}},
                {event: 'guildBattle:campUpdateNfy', after: 40, body: {res: 0, data: {camp: c.camp}}},
            ]);
        },
    },
};
