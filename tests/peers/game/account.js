// The account's wallet across one servers run: gold, gems (free and paid), mileage and the
// summon tickets, seeded from the login fixture. The modules that charge or pay require this
// file and call spend/earn, so a re-login or a lobby entry later in the day shows what the day
// has left instead of the fixture's figures. The login's "userdata" and the lobby's "currencys"
// carry the wallet.
// Switch: TOV_ACCOUNT_WALLET="gold=N,gem=N,paidgem=N,mileage=N,ticket<ITEM>=N" seeds those
// instead of the fixture's (a test whose client state starts elsewhere).
// On the second world (world_other.js) a new account holds that world's summon tickets, and the
// login's item list carries the tickets held.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const fs = require('fs');
const path = require('path');

// Item ids of the currencies in reward lists (item type 1).
const GOLD_ID = 1;
const GEM_ID = 2;
// The server's code for a request the wallet cannot pay.
const LACK_OF_CURRENCY = 1052;
// The summon ticket of the unit banner (game/summon.js), item type 10.
const SUMMON_TICKET = 1000001;

let wallet = null;

function seed() {
    const file = path.join(__dirname, '..', 'fixtures', 'login.json');
    const u = JSON.parse(fs.readFileSync(file, 'utf8')).data.user.userdata;
    const amount = (c) => ({free: Number((c && c.freeAmount) || 0), paid: Number((c && c.paidAmount) || 0)});
    const s = {
        gold: amount(u.gold).free + amount(u.gold).paid,
        gemFree: amount(u.gem).free,
        gemPaid: amount(u.gem).paid,
        mileage: Number(u.mileage || 0),
        tickets: new Map(),  // item id -> count held (none in the fixture)
    };
    if (worldContent.current().summonTickets) s.tickets.set(SUMMON_TICKET, worldContent.current().summonTickets);
    // A world that starts the account with other currencies (world_other.js).
    Object.assign(s, worldContent.current().wallet || {});
    for (const part of (process.env.TOV_ACCOUNT_WALLET || '').split(',')) {
        const [k, v] = part.split('=');
        const n = Number(v);
        if (!k || !Number.isInteger(n) || n < 0) continue;
        if (k === 'gold') s.gold = n;
        else if (k === 'gem') s.gemFree = n;
        else if (k === 'paidgem') s.gemPaid = n;
        else if (k === 'mileage') s.mileage = n;
        else if (/^ticket\d+$/.test(k)) s.tickets.set(Number(k.slice(6)), n);
    }
    return s;
}

function w() {
    if (!wallet) wallet = seed();
    return wallet;
}

function gems() {
    return w().gemFree + w().gemPaid;
}

function canPay(kind, n) {
    if (!(n > 0)) return true;
    if (kind === 'gold') return w().gold >= n;
    if (kind === 'gem') return gems() >= n;
    if (kind === 'mileage') return w().mileage >= n;
    return false;
}

// Takes n of a currency ('gold', 'gem', 'mileage'); false (and nothing taken) when short.
// Gems are paid from the free ones first.
function spend(kind, n) {
    if (!canPay(kind, n)) return false;
    if (!(n > 0)) return true;
    const s = w();
    if (kind === 'gold') s.gold -= n;
    else if (kind === 'mileage') s.mileage -= n;
    else {
        const free = Math.min(s.gemFree, n);
        s.gemFree -= free;
        s.gemPaid -= n - free;
    }
    return true;
}

function earn(kind, n, paid) {
    if (!(n > 0)) return;
    const s = w();
    if (kind === 'gold') s.gold += n;
    else if (kind === 'mileage') s.mileage += n;
    else if (paid) s.gemPaid += n;
    else s.gemFree += n;
}

// Adds the currencies of a reward list ({itemType|type, itemId, freeAmount, paidAmount} rows);
// other items are left to their modules.
function earnItems(items) {
    for (const it of items || []) {
        if (!it || Number(it.itemType !== undefined ? it.itemType : it.type) !== 1) continue;
        const free = Number(it.freeAmount || 0);
        const paid = Number(it.paidAmount || 0);
        if (it.itemId === GOLD_ID) earn('gold', free + paid);
        else if (it.itemId === GEM_ID) {
            earn('gem', free, false);
            earn('gem', paid, true);
        }
    }
}

function tickets(id, fallback) {
    const t = w().tickets;
    return t.has(id) ? t.get(id) : fallback;
}

function setTickets(id, n) {
    w().tickets.set(id, n);
}

function gold() {
    return {freeAmount: w().gold, paidAmount: 0};
}

function gem() {
    return {freeAmount: w().gemFree, paidAmount: w().gemPaid};
}

function refuseShort(ctx, name, kind, n) {
    ctx.report({ev: 'refused', name, why: `not enough ${kind}: ${n} asked, the wallet holds ` +
        (kind === 'gold' ? w().gold : kind === 'gem' ? gems() : w().mileage)});
    return {res: LACK_OF_CURRENCY};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('account.wallet', () => wallet, (v) => (wallet = v));

module.exports = {
    LACK_OF_CURRENCY,
    SUMMON_TICKET,
    GEM_ID,
    spend,
    earn,
    earnItems,
    canPay,
    tickets,
    setTickets,
    gold,
    gem,
    gems,
    refuseShort,
    wallet: () => ({gold: w().gold, gemFree: w().gemFree, gemPaid: w().gemPaid, mileage: w().mileage}),
    amendLogin(body) {
        const u = body && body.data && body.data.user && body.data.user.userdata;
        if (!u) return;
        u.gold = gold();
        u.gem = gem();
        u.mileage = w().mileage;
        const user = body.data.user;
        if (worldContent.current().summonTickets === undefined || !Array.isArray(user.userEquipments)) return;
        for (const [itemId, n] of w().tickets)
            if (n > 0) user.userEquipments.push({type: 10, itemId, freeAmount: n, paidAmount: 0});
    },
    amendLobby(body) {
        const list = body && body.data && body.data.currencys;
        if (!Array.isArray(list)) return;
        for (const c of list) {
            if ('gold' in c) c.gold = gold();
            if ('gem' in c) c.gem = gem();
            if ('mileage' in c) c.mileage = w().mileage;
        }
    },
};
