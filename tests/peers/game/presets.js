// The accounts the servers can log in, by name: the start of a new account of the world, chosen
// with `--account NAME` on local_servers.js (default "new": a first guest login is a new player's,
// as a real game's first start is); an account the world keeps stays the preset it was made
// with, whatever a later run names. Each preset is the fixture's account
// with these changes; the modules read them through `account()` when they answer:
//   newAccount    a new player: no tutorial completed (the introduction and its first battle
//                 ahead), and the confirmed summon's tutorial banner listed
//   storyNext     the player's next story stage at login (the altar and the spell collection
//                 open once stage 1110010 is cleared; the altar tutorial is due after 1110011)
//   mayhemRoster  the ten units a mayhem deck needs (units 1001-1010 and their rows)
//   nospellEvent  the no-spell arena's event runs (the lobby's event list names it)
//   raidReward    the guild raid's last season left its guild and member rewards to claim
//   tutorialOpen  a tutorial id (or a list of them) the completed list leaves out, so that it is due again
//   returning     the account made three days ago and last played yesterday (the lobby queues
//                 the guide quests of a new day)
//   sweepReady    the player's cleared stage may be swept (the login's "autoClearStageId")
//   guildLeader   the player leads guild 305 (game/guild.js) with a sub-master and three members
//   dayAttendance the lobby lists the seven-day attendance of event 930 (game/box.js), its popup up
//   firstPayment  the lobby runs the first-payment offer of event 920 (game/shop.js), its popup up
//   conditionOffer the shop table's first condition offer runs (game/lobby.js "shop:popUpList"):
//                 its popup up at lobby entry, the lobby's limited-offer button counting it down
//   lobbyPair     the story deck holds unit 1002 beside the leader (game/deck.js): the lobby's
//                 character row offers a second character
//   exp           the account's experience at the start (game/levels.js: its level is the level
//                 table's row that holds it)
//   unitGrowth    the owned units' [level, grade] at the start, by unit id (game/growth.js)
//   noMaterial    no unit pieces and no almighty pieces held (the login and the inventory)
//   giftTaken     the community tab's gift (mail 505) received before: its guild invitation is
//                 the tab's one mail left (game/mail.js)
//   newSpell      pieces enough to gain a spell the account does not hold (game/newspell.js)
//   storyPair     a second unit (1011, game/storypair.js) held and in the main story's deck, its
//                 own skill ready from the battle's first turn
//   hardStars     hard stages won before, with their stars, by stage id (game/hard.js)
// Answers no event; its amendLogin writes the account's dates.
'use strict';

const world = require('../world');

const PRESETS = {
    // The fixture's player as the roads meet it: the tutorials done, the early story cleared.
    road: {},
    // A player who has only just made the account.
    new: {newAccount: true},
    // A player far enough on for every content of the lobby.
    veteran: {storyNext: 1110011, mayhemRoster: true, nospellEvent: true, raidReward: true, grownSpell: true,
        newSpell: true},
    // The story one stage past the veteran's: the altar's tutorial due at the lobby.
    'altar-tutorial': {storyNext: 1110012},
    // The road's player with the stage-clear tutorial of the stage it clears (16) due again.
    'stage-tutorial': {tutorialOpen: 16},
    // The road's player on its third day, back from yesterday.
    returning: {returning: true},
    // The road's player at level 4 with 990 experience: its next story stage's 20 reach level 5.
    'level-up': {exp: 990},
    // The road's player as the master of a guild with members to promote and expel.
    'guild-leader': {guildLeader: true},
    // The road's player whose cleared stage may be swept, with its story tickets.
    sweeper: {sweepReady: true},
    // The road's player on the second day of a seven-day attendance (event 930), shown at the lobby.
    // The first-payment offer (game/shop.js) and a condition offer (game/lobby.js) run for it too,
    // and its lobby's character row offers a second character (unit 1002 in the story deck).
    'day-attendance': {dayAttendance: true, firstPayment: true, conditionOffer: true, lobbyPair: true},
    // The road's player whose units have grown all they can: unit 1001 at its last grade's level
    // cap, unit 1002 at its first grade's, and no pieces to elevate or obtain a unit with.
    capped: {unitGrowth: {1001: [13, 2], 1002: [20, 0]}, noMaterial: true},
    // The road's player whose community mail tab holds only a guild invitation to answer.
    invited: {giftTaken: true},
    // The road's player with a second unit beside the leader in its story deck, whose skill is
    // ready from the first turn.
    'story-pair': {storyPair: true},
    // The road's player with the lobby character tutorial (22) due at the lobby and the daily
    // dungeon's (12) due on entering it, and a second unit beside the leader in its story deck for
    // the character row to offer.
    'lobby-character': {tutorialOpen: [12, 22], lobbyPair: true},
    // The road's player who won the first hard stage with three stars: the chapter's first star
    // reward waits to be claimed.
    'hard-stars': {hardStars: {2010001: 3}},
};

// Unit pieces (2) and almighty pieces (17), the growth material of the held items.
const isMaterial = (item) => item && (item.type === 2 || item.type === 17);

let chosen = 'new';
let kept = false;

module.exports = {
    names: () => Object.keys(PRESETS),
    // Chooses the run's account; the reason when there is no such preset.
    select(name) {
        if (!Object.prototype.hasOwnProperty.call(PRESETS, name))
            return `no account preset ${String(name).slice(0, 40)} (one of ${Object.keys(PRESETS).join(', ')})`;
        chosen = name;
        // Named to the world once chosen: the choice is a new account's seed.
        if (!kept) world.keep('presets.chosen', () => chosen, (v) => (chosen = v));
        kept = true;
        return null;
    },
    name: () => chosen,
    account: () => PRESETS[chosen],
    // The held items as the account's preset has them (the other modules' lists, less the
    // material of an account that holds none).
    heldItems: (items) => (PRESETS[chosen].noMaterial ? items.filter((i) => !isMaterial(i)) : items),
    // Runs after the modules that add items to the login (game/ is read in name order).
    amendLogin(body, ctx) {
        const user = body && body.data && body.data.user;
        if (user && Array.isArray(user.userEquipments)) user.userEquipments = module.exports.heldItems(user.userEquipments);
        const u = user && user.userdata;
        if (!u || !PRESETS[chosen].returning) return;
        Object.assign(u, ctx.fixtures.expand({firstDatetime: '$NOW-2d', loginDatetime: '$NOW-1d'}, {}));
    },
};
