// The failure day: with TOV_FAIL_EACH_ONCE=1 the first request of each kind (each game-server
// event name, each meta or login path) is answered once with the refusal its reply names, then
// served as usual; the client must show each refusal and let the player go on. A list of names
// instead of 1 (TOV_FAIL_EACH_ONCE="shop:buy,lobby:summon") fails only those; a name after "-"
// (TOV_FAIL_EACH_ONCE="1,-account:loginRe") is never failed.
// The servers call `refusal` before an event's own answer and `httpRefusal` before a path's.
'use strict';

// The refusal each kind answers: a request that charges the account is refused for the currency
// it lacks; a mail collection for a mail gone; a purchase's check for a receipt the store did not
// sign; a guild request for a guild gone (a name check for a name taken); the game login for a world
// the server does not know ("unknown error", which leads back to the title); every other request as
// one whose values the server does not accept (its notice shows, the screens stay).
const UNKNOWN_ERROR = 1000;
const VALIDATION_FAILED = 1003;
const LACK_OF_CURRENCY = 1052;
const CODES = {
    'account:loginRe': UNKNOWN_ERROR,
    'gacha:getsummon': LACK_OF_CURRENCY,
    'lobby:unitreinforce': LACK_OF_CURRENCY,
    'lobby:unitupgrade': LACK_OF_CURRENCY,
    'lobby:equipreinforce': LACK_OF_CURRENCY,
    'lobby:setmanufacture': LACK_OF_CURRENCY,
    'shop:buy': LACK_OF_CURRENCY,
    'guild:create': LACK_OF_CURRENCY,
    'guild:donation': LACK_OF_CURRENCY,
    'eventCurrency:buy': LACK_OF_CURRENCY,
    'collectExchange:shopBuy': LACK_OF_CURRENCY,
    'guild:nameCheck': 1171,
    'guild:join': 1172,
    'guild:leave': 1172,
    'mail:get': 1048,
    'mail:gets': 1062,
    'shop:effectuate': 1040,
};

// What the client sends without waiting for an answer a player would meet (pings, reports), and
// pushes the client acknowledges: failing them tells nothing.
const NEVER = new Set(['account:reConnect', 'chat:join', 'chat:leave', 'dual:ping', 'client:log']);

function parse(text) {
    const s = {all: false, only: new Set(), never: new Set()};
    for (const raw of String(text || '').split(',')) {
        const part = raw.trim();
        if (!part) continue;
        if (part === '1') s.all = true;
        else if (part.startsWith('-')) s.never.add(part.slice(1));
        else s.only.add(part);
    }
    return s;
}

const chosen = parse(process.env.TOV_FAIL_EACH_ONCE);
const failed = new Set();

function due(name) {
    if (failed.has(name) || chosen.never.has(name)) return false;
    if (chosen.only.has(name)) return true;
    return chosen.all && !NEVER.has(name);
}

function codeOf(name) {
    return CODES[name] || VALIDATION_FAILED;
}

module.exports = {
    codeOf,
    // The refusal body for the first event of its kind when the switch asks for it, else null.
    refusal(name, report) {
        if (!due(name)) return null;
        failed.add(name);
        const res = codeOf(name);
        report({ev: 'refused', name, why: 'the first of its kind (TOV_FAIL_EACH_ONCE)', res});
        return {res, data: {}};
    },
    // The same for an HTTP path (a meta or login request): the answer's status and body, else null.
    // The meta server is down once (503, the client offers a retry); the login server refuses with
    // its reply's code.
    httpRefusal(path, report) {
        if (!due(path)) return null;
        failed.add(path);
        report({ev: 'refused', name: path, why: 'the first of its kind (TOV_FAIL_EACH_ONCE)'});
        if (path.startsWith('/login/')) return {status: 200, body: {res: VALIDATION_FAILED, data: {}}};
        return {status: 503, body: {error: 'the meta server is down'}};
    },
};
