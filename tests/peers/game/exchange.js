// The coin events' game-server answers: the road map, the collect-exchange missions and shops,
// the roulette and the treasure hunt.
//
// The server's state: collect season 5 (group 1 missions 1 and 2 reached, 3 not), its shop with
// good 11 (10 coins a piece) and good 12 (a word good sold back for 2 coins), roulette 8 (eight
// slots, 10 coins a spin), road map season 21 (maps 1-5, map 1 open, 20 coins a map) and treasure
// hunt season 1 (stages 1-5, nine slots, 5 coins a slot). One coin purse, type 60, serves them all;
// it is bought with gems, 10 coins for 50 gems. Bingo season 41 draws 1 cell for 5 coins or 5 for 25;
// slime tower season 51 (ticket 8000301, five a day) refuses an end whose "nums" do not add up to
// its "score".
//
// Every request is checked as the server does: exactly its keys, integers where it sends numbers.
// Refusals: 1 a malformed request, 7001 not enough coins, 7002 a mission not reached, 7003 a
// reward already received; the road map's 8003 (the map before is not open), 8005 (already open)
// and 8006 (the season is over); a coin purchase the account's gems cannot pay 1052 (account.js).
// TOV_ROULETTE_REFUSE=1 refuses every spin with 7001; TOV_ROADMAP_REFUSE=<code> refuses every map
// opening with that code.
'use strict';

const world = require('../world');

const COIN = 60;
// The coin purse's seasons the currency list offers, and the gems of one purchase (10 coins).
const CURRENCY_SEASONS = [31, 71];
const COIN_GEMS = 50;
const account = require('./account');
const NO_COINS = 7001;
const NOT_REACHED = 7002;
const RECEIVED = 7003;

let state = null;

function fresh() {
    return {
        coins: 500,
        missions: {1: {count: 3, target: 1, got: 0}, 2: {count: 3, target: 3, got: 0}, 3: {count: 0, target: 5, got: 0}},
        buys: {11: 0, 12: 0},
        words: 4,
        // The word exchange's letters (as the lobby snapshot sends them) and purchases.
        letters: {71: 1, 72: 2},
        wordBuys: {1: 0, 2: 0},
        progress: {point: 0, progress: 0},
        spins: 0,
        opens: [1],
        stageId: 1,
        slots: [],
        rewardSeq: 0,
        currencyBuys: 0,
        bingo: freshBingo(1),
        // rewardStep counts the missions claimed; the replies' "rewardStep" is the step claimed next.
        slime: {best: 0, total: 0, rewardStep: 0, tickets: 5},
        board: {boardId: 1, blockSeq: 19, status: 0, dice: 3, finish: 0},
    };
}

function st() {
    if (!state) {
        state = fresh();
        state.slots = freshSlots();
    }
    return state;
}

function freshSlots() {
    const out = [];
    for (let i = 1; i <= 9; ++i) out.push({slot: i, rewardId: 0, open: 0});
    return out;
}

// A 5 x 5 card of season 41; a full row is a line; every 10 cells drawn is a gauge step.
function freshBingo(stageId) {
    const slots = [];
    for (let pos = 1; pos <= 25; ++pos) slots.push({pos, seq: pos, open: 0});
    return {stageId, slots, lines: [], gauge: 0, reward: 0};
}

function bingoCard() {
    const b = st().bingo;
    return {info: {slots: b.slots, lines: b.lines, seasonId: 41, stageId: b.stageId, gauge: b.gauge, reward: b.reward},
        coin: coin()};
}

// Board season 71: two boards of twenty blocks, every roll a 3; the player stands on block 19 of
// board 1, so the first roll passes the board's end and stops on block 2, the ship block, which
// asks the ship question (status 2). Sailing leads to block 1 of board 2; staying keeps the place.
const SHIP_BLOCK = 2;

function boardInfo() {
    const b = st().board;
    return {seasonId: 71, boardId: b.boardId, blockSeq: b.blockSeq, status: b.status, diceCount: b.dice, finishCount: b.finish,
        updateTime: '2026-12-01T00:00:00'};
}

function slimeScores(extra) {
    const sl = st().slime;
    return Object.assign({seasonId: 51, bestScore: sl.best, totalScore: sl.total, myRanking: sl.total ? 1 : 0}, extra);
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function exactly(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => k in p);
}

function intsOnly(p, keys) {
    return exactly(p, keys) && keys.every((k) => Number.isInteger(p[k]));
}

function intArray(a) {
    return Array.isArray(a) && a.length > 0 && a.every(Number.isInteger);
}

// The word exchange (season 61): word 1 spells letters 71 and 72 once (one purchase), word 2
// letter 72 twice (unlimited). Words are bought one at a time: no count.
const words = {1: {needs: {71: 1, 72: 1}, limit: 1}, 2: {needs: {72: 2}, limit: -1}};
function wordBuy(p, withCount, ctx) {
    const name = 'collectExchange:shopBuy';
    const s = st();
    const w = words[p.shopId];
    if (withCount) return refuse(ctx, name, 'a word is bought without a count');
    if (!w) return refuse(ctx, name, 'no such word');
    if (w.limit >= 0 && s.wordBuys[p.shopId] >= w.limit) return refuse(ctx, name, 'the word is sold out', NO_COINS);
    if (!Object.entries(w.needs).every(([l, n]) => s.letters[l] >= n)) return refuse(ctx, name, 'letters missing', NO_COINS);
    for (const [l, n] of Object.entries(w.needs)) s.letters[l] -= n;
    s.wordBuys[p.shopId] += 1;
    ctx.report({ev: 'exchange', what: 'word', shopId: p.shopId});
    return {res: 0, data: {shop: {seasonId: 61, shopId: p.shopId, buyCount: s.wordBuys[p.shopId]},
        points: Object.entries(s.letters).map(([l, n]) => ({type: Number(l), freeAmount: n, paidAmount: 0})), reward: gold(5)}};
}

function refuse(ctx, name, why, code) {
    ctx.report({ev: 'refused', name, why});
    return {res: code || 1};
}

function coin() {
    return {type: COIN, freeAmount: st().coins, paidAmount: 0};
}

// A reward of n gold, paid into the account as it is answered.
function gold(n) {
    const items = [{id: 1, itemId: 1, itemType: 1, freeAmount: n, paidAmount: 0, groupId: 0, isHotevent: false}];
    account.earnItems(items);
    return items;
}

function collect(seq) {
    const m = st().missions[seq];
    return {seasonId: 5, groupId: 1, seq, missionCount: m.count, receiveReward: m.got};
}

function claim(c, ctx, name) {
    if (!intsOnly(c, ['seasonId', 'groupId', 'seq'])) return refuse(ctx, name, 'a collect is seasonId, groupId and seq');
    const m = st().missions[c.seq];
    if (c.seasonId !== 5 || c.groupId !== 1 || !m) return refuse(ctx, name, 'no such mission', NOT_REACHED);
    if (m.count < m.target) return refuse(ctx, name, 'the mission is not reached', NOT_REACHED);
    if (m.got) return refuse(ctx, name, 'already received', RECEIVED);
    return null;
}

// The best treasures a player may choose on a regular stage, by their place in the stage's
// treasure list (the table's reward group 9402); before any choice the season's 100 gold.
const TREASURES = [{rewardType: 1, rewardId: 1, rewardAmount: 2000}, {rewardType: 1, rewardId: 2, rewardAmount: 50}];
const FIRST_TREASURE = {rewardType: 1, rewardId: 1, rewardAmount: 100};

function treasure() {
    const s = st();
    const best = TREASURES[s.treasureChoice] || FIRST_TREASURE;
    return {
        seasonId: 1, stageId: s.stageId, ...best,
        canNextStage: s.slots.every((x) => x.open) ? 1 : 0, treasureSlot: s.stageId >= 6 ? -1 : 5, coin: coin(), stage: s.slots,
    };
}

function openSlot(n) {
    const slot = st().slots.find((x) => x.slot === n);
    slot.open = 1;
    // The stage's default list: the 3 gold each opening grants.
    slot.rewardId = 9401;
    st().coins -= 5;
    return {seasonId: 1, slot: n, rewardId: slot.rewardId, open: 1};
}

// The lobby snapshot's part of the events: the coin purse, the letters, and the mini-games'
// records as the run left them (the fixture holds their start).
function amendLobby(body) {
    const d = body && body.data;
    if (!d) return;
    const s = st();
    const purse = (c) => {
        if (c && c.type === COIN) Object.assign(c, {freeAmount: s.coins, paidAmount: 0});
        if (c && c.type in s.letters) Object.assign(c, {freeAmount: s.letters[c.type], paidAmount: 0});
    };
    for (const key of ['collectEvent', 'collectEventShop', 'collectEventAlphabet'])
        for (const e of Array.isArray(d[key]) ? d[key] : []) for (const c of e.points || []) purse(c);
    // The collect missions as the account has claimed them.
    for (const e of Array.isArray(d.collectEvent) ? d.collectEvent : [])
        for (const m of Array.isArray(e.missionList) ? e.missionList : [])
            if (m.seasonId === 5 && m.groupId === 1 && s.missions[m.seq]) Object.assign(m, collect(m.seq));
    for (const r of Array.isArray(d.roulettes) ? d.roulettes : []) purse(r.point);
    for (const key of ['treasureHunt', 'bingo', 'roadMap'])
        for (const e of Array.isArray(d[key]) ? d[key] : []) purse(e.coin);
    for (const m of Array.isArray(d.roadMap) ? d.roadMap : []) if (m.info && m.info.seasonId === 21) m.info.opens = s.opens.slice();
    for (const b of Array.isArray(d.bingo) ? d.bingo : [])
        if (b.info && b.info.seasonId === 41) Object.assign(b.info, {stageId: s.bingo.stageId, lines: s.bingo.lines, gauge: s.bingo.gauge, reward: s.bingo.reward});
    for (const h of Array.isArray(d.treasureHunt) ? d.treasureHunt : []) {
        if (h.seasonId !== 1) continue;
        const now = treasure();
        // The stage's slots too: one opened on an earlier day shows open.
        Object.assign(h, {stageId: now.stageId, canNextStage: now.canNextStage, treasureSlot: now.treasureSlot,
            rewardType: now.rewardType, rewardId: now.rewardId, rewardAmount: now.rewardAmount,
            stage: now.stage.map((x) => Object.assign({}, x))});
    }
    for (const t of Array.isArray(d.slimeTower) ? d.slimeTower : [])
        if (t.seasonId === 51) Object.assign(t, {bestScore: s.slime.best, totalScore: s.slime.total, rewardStep: s.slime.rewardStep + 1});
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('exchange.state', () => state, (v) => (state = v));

module.exports = {
    amendLobby,
    replies: {
        'roadMap:open': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'mapId'])) return refuse(ctx, 'roadMap:open', 'seasonId and mapId are needed');
            const forced = Number(process.env.TOV_ROADMAP_REFUSE || 0);
            if (forced) return refuse(ctx, 'roadMap:open', 'refused by the switch', forced);
            const s = st();
            if (p.seasonId !== 21) return refuse(ctx, 'roadMap:open', 'the season is over', 8006);
            if (s.opens.includes(p.mapId)) return refuse(ctx, 'roadMap:open', 'already open', 8005);
            if (p.mapId < 1 || p.mapId > 5 || !s.opens.includes(p.mapId - 1))
                return refuse(ctx, 'roadMap:open', 'the map before is not open', 8003);
            if (s.coins < 20) return refuse(ctx, 'roadMap:open', 'not enough coins', NO_COINS);
            s.coins -= 20;
            s.opens.push(p.mapId);
            ctx.report({ev: 'exchange', what: 'roadMapOpen', mapId: p.mapId});
            return {res: 0, data: {coin: coin(), info: {seasonId: 21, opens: s.opens}, openMap: p.mapId, rewards: gold(30)}};
        },
        'roadMap:info': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'roadMap:info', 'only an integer seasonId is sent');
            ctx.report({ev: 'exchange', what: 'roadMapInfo', seasonId: p.seasonId});
            return {res: 0, data: {coin: coin(), info: {seasonId: p.seasonId, opens: p.seasonId === 21 ? st().opens : []}}};
        },
        'collectExchange:reward': (p, ctx) => {
            if (!exactly(p, ['collect'])) return refuse(ctx, 'collectExchange:reward', 'only "collect" is sent');
            const no = claim(p.collect, ctx, 'collectExchange:reward');
            if (no) return no;
            st().missions[p.collect.seq].got = 1;
            st().coins += 10;
            ctx.report({ev: 'exchange', what: 'collect', seq: p.collect.seq});
            return {res: 0, data: {points: [coin()], collect: collect(p.collect.seq), reward: gold(10)}};
        },
        'collectExchange:rewardAll': (p, ctx) => {
            if (!exactly(p, ['collects']) || !Array.isArray(p.collects) || p.collects.length === 0)
                return refuse(ctx, 'collectExchange:rewardAll', 'only a non-empty "collects" is sent');
            for (const c of p.collects) {
                const no = claim(c, ctx, 'collectExchange:rewardAll');
                if (no) return no;
            }
            for (const c of p.collects) st().missions[c.seq].got = 1;
            st().coins += 10 * p.collects.length;
            ctx.report({ev: 'exchange', what: 'collectAll', seqs: p.collects.map((c) => c.seq)});
            return {res: 0, data: {points: [coin()], collects: p.collects.map((c) => collect(c.seq)),
                reward: gold(10 * p.collects.length)}};
        },
        'collectExchange:stackReward': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'collectExchange:stackReward', 'only an integer seasonId is sent');
            ctx.report({ev: 'exchange', what: 'stack'});
            return {res: 0, data: {remainStackPoint: {type: 61, freeAmount: 0, paidAmount: 0}, reward: gold(5)}};
        },
        'collectExchange:shopBuy': (p, ctx) => {
            // The count is left out for one; a count sent is at least 1.
            const withCount = 'count' in p;
            if (!intsOnly(p, withCount ? ['seasonId', 'shopId', 'count'] : ['seasonId', 'shopId']) ||
                (withCount && p.count < 1))
                return refuse(ctx, 'collectExchange:shopBuy', 'seasonId, shopId and a positive count if any');
            if (p.seasonId === 61) return wordBuy(p, withCount, ctx);
            if (p.seasonId !== 5 || p.shopId !== 11) return refuse(ctx, 'collectExchange:shopBuy', 'no such good');
            const n = withCount ? p.count : 1;
            if (st().coins < 10 * n) return refuse(ctx, 'collectExchange:shopBuy', 'not enough coins', NO_COINS);
            st().coins -= 10 * n;
            st().buys[11] += n;
            ctx.report({ev: 'exchange', what: 'buy', count: n});
            return {res: 0, data: {shop: {seasonId: 5, shopId: 11, buyCount: st().buys[11]}, points: [coin()], reward: gold(n)}};
        },
        'collectExchange:shopSell': (p, ctx) => {
            if (!exactly(p, ['seasonId', 'ids']) || !Number.isInteger(p.seasonId) || !intArray(p.ids))
                return refuse(ctx, 'collectExchange:shopSell', 'seasonId and a list of ids');
            st().coins += 2 * p.ids.length;
            ctx.report({ev: 'exchange', what: 'sell', ids: p.ids});
            return {res: 0, data: {points: [coin()], reward: []}};
        },
        'roulette:reward': (p, ctx) => {
            if (!intsOnly(p, ['id'])) return refuse(ctx, 'roulette:reward', 'only an integer id is sent');
            if (process.env.TOV_ROULETTE_REFUSE) return refuse(ctx, 'roulette:reward', 'refused by the switch', NO_COINS);
            const s = st();
            if (p.id !== 8) return refuse(ctx, 'roulette:reward', 'no such roulette');
            if (s.coins < 10) return refuse(ctx, 'roulette:reward', 'not enough coins', NO_COINS);
            s.coins -= 10;
            s.spins += 1;
            s.progress.point += 1;
            const seq = ((s.spins * 3) % 8) + 1;
            ctx.report({ev: 'exchange', what: 'spin', seq});
            return {res: 0, data: {id: String(p.id), seq: String(seq), coin: coin(), reward: gold(20),
                info: {rouletId: 8, point: s.progress.point, progress: s.progress.progress}}};
        },
        'roulette:progressReward': (p, ctx) => {
            if (!intsOnly(p, ['id'])) return refuse(ctx, 'roulette:progressReward', 'only an integer id is sent');
            const s = st();
            if (s.progress.point < 1) return refuse(ctx, 'roulette:progressReward', 'not reached', NOT_REACHED);
            s.progress.progress += 1;
            ctx.report({ev: 'exchange', what: 'progress'});
            return {res: 0, data: {reward: gold(40), info: {rouletId: 8, point: s.progress.point, progress: s.progress.progress}}};
        },
        'treasureHunt:setReward': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'rewardSeq'])) return refuse(ctx, 'treasureHunt:setReward', 'seasonId and rewardSeq');
            if (p.seasonId !== 1 || !TREASURES[p.rewardSeq]) return refuse(ctx, 'treasureHunt:setReward', 'no such treasure', NOT_REACHED);
            if (st().stageId >= 6) return refuse(ctx, 'treasureHunt:setReward', 'the bonus stage has no best treasure', NOT_REACHED);
            if (st().slots.some((x) => x.open)) return refuse(ctx, 'treasureHunt:setReward', 'a slot is open already', RECEIVED);
            st().rewardSeq = p.rewardSeq;
            st().treasureChoice = p.rewardSeq;
            ctx.report({ev: 'exchange', what: 'treasureChoice', rewardSeq: p.rewardSeq});
            return {res: 0, data: {treasureHunt: treasure()}};
        },
        'treasureHunt:openSlot': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'slot'])) return refuse(ctx, 'treasureHunt:openSlot', 'seasonId and slot');
            const slot = st().slots.find((x) => x.slot === p.slot);
            if (!slot || slot.open) return refuse(ctx, 'treasureHunt:openSlot', 'no closed slot of that number', RECEIVED);
            if (st().coins < 5) return refuse(ctx, 'treasureHunt:openSlot', 'not enough coins', NO_COINS);
            ctx.report({ev: 'exchange', what: 'openSlot', slot: p.slot});
            return {res: 0, data: {slot: openSlot(p.slot), point: coin(), rewards: gold(3)}};
        },
        'treasureHunt:openSlots': (p, ctx) => {
            if (!exactly(p, ['seasonId', 'slots']) || !Number.isInteger(p.seasonId) || !intArray(p.slots))
                return refuse(ctx, 'treasureHunt:openSlots', 'seasonId and a list of slots');
            if (p.slots.some((n) => !st().slots.find((x) => x.slot === n && !x.open)))
                return refuse(ctx, 'treasureHunt:openSlots', 'a slot is open or missing', RECEIVED);
            if (st().coins < 5 * p.slots.length) return refuse(ctx, 'treasureHunt:openSlots', 'not enough coins', NO_COINS);
            ctx.report({ev: 'exchange', what: 'openSlots', slots: p.slots});
            return {res: 0, data: {slots: p.slots.map(openSlot), point: coin(), rewards: gold(3 * p.slots.length)}};
        },
        'treasureHunt:reset': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'treasureHunt:reset', 'only an integer seasonId is sent');
            // Only a bonus stage (6 on) resets, once its board is open.
            if (st().stageId < 6) return refuse(ctx, 'treasureHunt:reset', 'a regular stage moves on instead', NOT_REACHED);
            if (!st().slots.every((x) => x.open)) return refuse(ctx, 'treasureHunt:reset', 'closed slots are left', NOT_REACHED);
            st().slots = freshSlots();
            ctx.report({ev: 'exchange', what: 'treasureReset'});
            return {res: 0, data: {treasureHunt: treasure()}};
        },
        'eventCurrency:list': (p, ctx) => {
            if (!exactly(p, [])) return refuse(ctx, 'eventCurrency:list', 'the request is an empty object');
            return ctx.fixtures.expand({res: 0, data: {eventCurrencys: [
                {seasonId: 31, currencyId: COIN, buyCount: st().currencyBuys, resetTime: '$NOW+1d'},
                // The board game's dice (season 71).
                {seasonId: 71, currencyId: COIN, buyCount: st().currencyBuys, resetTime: '$NOW+1d'}]}}, {});
        },
        'eventCurrency:buy': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'currencyId', 'count']) || p.count < 1)
                return refuse(ctx, 'eventCurrency:buy', 'seasonId, currencyId and a positive count');
            if (p.currencyId !== COIN || !CURRENCY_SEASONS.includes(p.seasonId)) return refuse(ctx, 'eventCurrency:buy', 'no such currency');
            // Paid from the account's gems, and answered with what the wallet holds then.
            const gems = COIN_GEMS * p.count;
            if (!account.spend('gem', gems)) return account.refuseShort(ctx, 'eventCurrency:buy', 'gem', gems);
            st().coins += 10 * p.count;
            st().currencyBuys += p.count;
            ctx.report({ev: 'exchange', what: 'currencyBuy', count: p.count});
            const gem = account.gem();
            return {res: 0, data: {points: [coin()], gem_freeAmount: gem.freeAmount, gem_paidAmount: gem.paidAmount}};
        },
        'bingo:info': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'bingo:info', 'only an integer seasonId is sent');
            return {res: 0, data: bingoCard()};
        },
        'bingo:openAuto': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'seq']) || (p.seq !== 1 && p.seq !== 2))
                return refuse(ctx, 'bingo:openAuto', 'seasonId and a seq of 1 or 2');
            const b = st().bingo;
            const cost = p.seq === 1 ? 5 : 25;
            if (st().coins < cost) return refuse(ctx, 'bingo:openAuto', 'not enough coins', NO_COINS);
            const closed = b.slots.filter((x) => !x.open).slice(0, p.seq === 1 ? 1 : 5);
            if (closed.length === 0) return refuse(ctx, 'bingo:openAuto', 'the card is full', RECEIVED);
            st().coins -= cost;
            for (const x of closed) x.open = 1;
            const newLines = [];
            for (let row = 0; row < 5; ++row)
                if (!b.lines.includes(row + 1) && b.slots.slice(row * 5, row * 5 + 5).every((x) => x.open)) newLines.push(row + 1);
            b.lines.push(...newLines);
            b.gauge += closed.length;
            ctx.report({ev: 'exchange', what: 'bingoDraw', cells: closed.length});
            return {res: 0, data: {play: {newSlots: closed, newLines, slotRewards: gold(closed.length),
                lineRewards: gold(50 * newLines.length), gauge: b.gauge, reward: b.reward}, coin: coin()}};
        },
        'bingo:nextStage': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'bingo:nextStage', 'only an integer seasonId is sent');
            if (st().bingo.lines.length < 3) return refuse(ctx, 'bingo:nextStage', 'fewer than three lines', NOT_REACHED);
            st().bingo = freshBingo(st().bingo.stageId + 1);
            return {res: 0, data: bingoCard()};
        },
        'bingo:gaugeReward': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'bingo:gaugeReward', 'only an integer seasonId is sent');
            const b = st().bingo;
            if (b.gauge < 10 * (b.reward + 1)) return refuse(ctx, 'bingo:gaugeReward', 'the gauge is short', NOT_REACHED);
            b.reward += 1;
            return {res: 0, data: {info: {gauge: b.gauge, reward: b.reward}, rewards: gold(100), coin: coin()}};
        },
        'slimeTower:info': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'page']) || p.page < 1 || p.page > 5)
                return refuse(ctx, 'slimeTower:info', 'seasonId and a page from 1 to 5');
            return {res: 0, data: slimeScores({rewardStep: st().slime.rewardStep + 1, ticketId: 8000301, rankers: []})};
        },
        'slimeTower:end': (p, ctx) => {
            // The gains must add up to the score the client reports.
            const withNums = isObject(p) && 'nums' in p;
            if (!exactly(p, withNums ? ['seasonId', 'score', 'nums'] : ['seasonId', 'score']) ||
                !Number.isInteger(p.seasonId) || !Number.isInteger(p.score) || p.score < 0)
                return refuse(ctx, 'slimeTower:end', 'integer seasonId and score, optional nums');
            if (withNums && (!Array.isArray(p.nums) || !p.nums.every((n) => Number.isInteger(n) && n > 0) ||
                p.nums.reduce((a, b) => a + b, 0) !== p.score))
                return refuse(ctx, 'slimeTower:end', 'the gains do not add up to the score');
            const sl = st().slime;
            sl.best = Math.max(sl.best, p.score);
            sl.total += p.score;
            sl.tickets = Math.max(0, sl.tickets - 1);
            ctx.report({ev: 'exchange', what: 'slimeEnd', score: p.score});
            return {res: 0, data: slimeScores({tickets: [{id: 1, ticketId: 8000301, amount: sl.tickets, buyCount: 0,
                resetTime: '2027-01-01T00:00:00'}]})};
        },
        'slimeTower:reward': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'slimeTower:reward', 'only an integer seasonId is sent');
            const sl = st().slime;
            if (sl.total < 100 * (sl.rewardStep + 1)) return refuse(ctx, 'slimeTower:reward', 'the total is short', NOT_REACHED);
            sl.rewardStep += 1;
            return {res: 0, data: {seasonId: 51, rewardStep: sl.rewardStep + 1, rewards: gold(100)}};
        },
        'slimeTower:ranking': (p, ctx) => {
            if (!intsOnly(p, ['seasonId', 'page']) || p.page !== 1) return refuse(ctx, 'slimeTower:ranking', 'seasonId and page 1');
            return {res: 0, data: slimeScores({rankers: []})};
        },
        'monopoly:info': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'monopoly:info', 'only an integer seasonId is sent');
            return {res: 0, data: {info: boardInfo()}};
        },
        'monopoly:move': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'monopoly:move', 'only an integer seasonId is sent');
            const b = st().board;
            if (b.status !== 0) return refuse(ctx, 'monopoly:move', 'the board waits for a bonus roll or the ship question');
            if (b.dice < 1) return refuse(ctx, 'monopoly:move', 'no dice left', NO_COINS);
            b.dice -= 1;
            const diceNum = 3;
            const from = b.blockSeq;
            const lapped = from + diceNum > 20;
            b.blockSeq = ((from + diceNum - 1) % 20) + 1;
            if (lapped) b.finish += 1;
            b.status = b.boardId === 1 && b.blockSeq === SHIP_BLOCK ? 2 : 0;
            ctx.report({ev: 'exchange', what: 'boardMove', blockSeq: b.blockSeq});
            return {res: 0, data: {move: {diceNum, blockSeq: from, nextSeq: b.blockSeq, status: b.status, diceCount: b.dice,
                finishCount: b.finish, blockRewards: gold(5), finishRewards: lapped ? gold(100) : [], points: [coin()]}}};
        },
        'monopoly:bonus': (p, ctx) => {
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'monopoly:bonus', 'only an integer seasonId is sent');
            return {res: 0, data: {bonus: {diceNum: 2, status: 0, diceCount: st().board.dice, bonusRewards: gold(7)}}};
        },
        'monopoly:refresh': (p, ctx) => {
            if (!exactly(p, ['seasonId', 'confirm']) || !Number.isInteger(p.seasonId) || typeof p.confirm !== 'boolean')
                return refuse(ctx, 'monopoly:refresh', 'an integer seasonId and a boolean confirm');
            const b = st().board;
            if (b.status !== 2) return refuse(ctx, 'monopoly:refresh', 'no ship question is pending');
            if (p.confirm) {
                b.boardId = 2;
                b.blockSeq = 1;
            }
            b.status = 0;
            ctx.report({ev: 'exchange', what: 'boardShip', confirm: p.confirm, boardId: b.boardId});
            return {res: 0, data: {refresh: boardInfo()}};
        },
        'treasureHunt:nextStage': (p, ctx) => {
            // The current stage stays on the client: only the season is sent.
            if (!intsOnly(p, ['seasonId'])) return refuse(ctx, 'treasureHunt:nextStage', 'only an integer seasonId is sent');
            // Stage 5 is the last regular stage, 6 the bonus stage that resets instead.
            if (st().stageId >= 6) return refuse(ctx, 'treasureHunt:nextStage', 'the bonus stage resets instead', RECEIVED);
            if (!st().slots.find((x) => x.slot === 5 && x.open) && !st().slots.every((x) => x.open))
                return refuse(ctx, 'treasureHunt:nextStage', 'the best treasure is not found', NOT_REACHED);
            st().stageId += 1;
            st().slots = freshSlots();
            st().treasureChoice = undefined;
            ctx.report({ev: 'exchange', what: 'nextStage', stageId: st().stageId});
            return {res: 0, data: {treasureHunt: treasure()}};
        },
    },
};
