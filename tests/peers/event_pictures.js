// The content server's event pictures ("cdn/event/[language/]NAME.png"): the shop's banner
// packages and offers. Each is drawn from its name, so a run needs no picture files: a diagonal
// two-colour band picture with a frame, its colours chosen by the name, the same bytes every run.
// A banner that one offer of the shop table shows carries that offer's name across it, as a real
// banner does (the row under it has no name of its own); a banner several offers share carries none.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const CRC_TABLE = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        t[n] = c >>> 0;
    }
    return t;
})();

function crc32(buf) {
    let c = 0xffffffff;
    for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([len, body, crc]);
}

// An RGB PNG of w x h whose pixel colour is pixel(x, y) -> [r, g, b].
function png(w, h, pixel) {
    const raw = Buffer.alloc((w * 3 + 1) * h);
    for (let y = 0; y < h; y++) {
        const row = y * (w * 3 + 1);
        raw[row] = 0;
        for (let x = 0; x < w; x++) {
            const [r, g, b] = pixel(x, y);
            raw[row + 1 + x * 3] = r;
            raw[row + 2 + x * 3] = g;
            raw[row + 3 + x * 3] = b;
        }
    }
    const head = Buffer.alloc(13);
    head.writeUInt32BE(w, 0);
    head.writeUInt32BE(h, 4);
    head[8] = 8;  // bit depth
    head[9] = 2;  // RGB
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', head),
        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

const palettes = [
    [[196, 58, 74], [246, 170, 60]], [[52, 96, 186], [110, 210, 230]], [[70, 140, 70], [220, 214, 96]],
    [[120, 64, 170], [236, 130, 200]], [[40, 40, 60], [226, 180, 80]],
];

// A 5 x 7 capital letter font: each glyph is seven rows of five bits, the high bit leftmost.
const FONT = {
    'A': [14, 17, 17, 31, 17, 17, 17], 'B': [30, 17, 17, 30, 17, 17, 30], 'C': [14, 17, 16, 16, 16, 17, 14],
    'D': [30, 17, 17, 17, 17, 17, 30], 'E': [31, 16, 16, 30, 16, 16, 31], 'F': [31, 16, 16, 30, 16, 16, 16],
    'G': [14, 17, 16, 23, 17, 17, 15], 'H': [17, 17, 17, 31, 17, 17, 17], 'I': [14, 4, 4, 4, 4, 4, 14],
    'J': [7, 2, 2, 2, 2, 18, 12], 'K': [17, 18, 20, 24, 20, 18, 17], 'L': [16, 16, 16, 16, 16, 16, 31],
    'M': [17, 27, 21, 21, 17, 17, 17], 'N': [17, 17, 25, 21, 19, 17, 17], 'O': [14, 17, 17, 17, 17, 17, 14],
    'P': [30, 17, 17, 30, 16, 16, 16], 'Q': [14, 17, 17, 17, 21, 18, 13], 'R': [30, 17, 17, 30, 20, 18, 17],
    'S': [15, 16, 16, 14, 1, 1, 30], 'T': [31, 4, 4, 4, 4, 4, 4], 'U': [17, 17, 17, 17, 17, 17, 14],
    'V': [17, 17, 17, 17, 17, 10, 4], 'W': [17, 17, 17, 21, 21, 21, 10], 'X': [17, 17, 10, 4, 10, 17, 17],
    'Y': [17, 17, 10, 4, 4, 4, 4], 'Z': [31, 1, 2, 4, 8, 16, 31],
    '0': [14, 17, 19, 21, 25, 17, 14], '1': [4, 12, 4, 4, 4, 4, 14], '2': [14, 17, 1, 2, 4, 8, 31],
    '3': [30, 1, 1, 14, 1, 1, 30], '4': [2, 6, 10, 18, 31, 2, 2], '5': [31, 16, 30, 1, 1, 17, 14],
    '6': [6, 8, 16, 30, 17, 17, 14], '7': [31, 1, 2, 4, 8, 8, 8], '8': [14, 17, 17, 14, 17, 17, 14],
    '9': [14, 17, 17, 15, 1, 2, 12],
    ' ': [0, 0, 0, 0, 0, 0, 0], '-': [0, 0, 0, 14, 0, 0, 0], '.': [0, 0, 0, 0, 0, 12, 12],
    ',': [0, 0, 0, 0, 12, 4, 8], '!': [4, 4, 4, 4, 4, 0, 4], "'": [4, 4, 8, 0, 0, 0, 0],
    '&': [12, 18, 20, 8, 21, 18, 13], '+': [0, 4, 4, 31, 4, 4, 0], '%': [24, 25, 2, 4, 8, 19, 3],
    '/': [0, 1, 2, 4, 8, 16, 0], ':': [0, 12, 12, 0, 12, 12, 0],
};

// The offers' names by the banner they show (its name without the extension): the shop table's
// slots and their products' text keys, in English. A banner of two offers names neither.
let bannerNames = null;
function bannerName(name) {
    if (!bannerNames) {
        bannerNames = new Map();
        try {
            const tables = path.join(__dirname, 'fixtures', 'tables');
            const shop = JSON.parse(fs.readFileSync(path.join(tables, 'shop.json'), 'utf8'));
            const texts = new Map();
            for (const t of JSON.parse(fs.readFileSync(path.join(tables, 'TextCommon.json'), 'utf8')).TextCommon || [])
                texts.set(t.id, t.english);
            const products = new Map();
            for (const p of shop.shopProductGroupId || [])
                if (!products.has(p.productGroupId)) products.set(p.productGroupId, p.name);
            const seen = new Map();
            for (const slot of shop.shopSlotItem || []) {
                const banner = String(slot.banner || '').replace(/\.(png|jpg)$/, '');
                if (!banner) continue;
                const text = texts.get(products.get(slot.productGroupId));
                seen.set(banner, seen.has(banner) ? null : (text || null));
            }
            for (const [banner, text] of seen) if (text) bannerNames.set(banner, text);
        } catch (e) {
            // Without the tables the banners are drawn without names.
        }
    }
    return bannerNames.get(name) || '';
}

// The lit pixels of a text in the font at a scale, centred in w x h: a test (x, y) -> bool.
function textMask(text, w, h) {
    const glyphs = [...text.toUpperCase()].map((c) => FONT[c] || FONT[' ']);
    if (!glyphs.length) return () => false;
    const scale = Math.max(1, Math.min(5, Math.floor((w - 40) / (glyphs.length * 6))));
    const tw = glyphs.length * 6 * scale - scale, th = 7 * scale;
    const x0 = Math.floor((w - tw) / 2), y0 = Math.floor((h - th) / 2);
    return (x, y) => {
        const gx = Math.floor((x - x0) / scale), gy = Math.floor((y - y0) / scale);
        if (x < x0 || y < y0 || gy >= 7) return false;
        const g = glyphs[Math.floor(gx / 6)], col = gx % 6;
        return !!g && col < 5 && ((g[gy] >> (4 - col)) & 1) === 1;
    };
}

function pictureOf(name) {
    let h = 0;
    for (const c of name) h = (h * 31 + c.charCodeAt(0)) >>> 0;
    const [a, b] = palettes[h % palettes.length];
    const w = 556, ht = 156;
    const title = bannerName(name);
    const lit = title ? textMask(title, w, ht) : () => false;
    // The name in light letters with a dark edge, readable over either band.
    const edge = (x, y) => lit(x - 3, y) || lit(x + 3, y) || lit(x, y - 3) || lit(x, y + 3) || lit(x + 3, y + 3);
    return png(w, ht, (x, y) => {
        if (x < 4 || y < 4 || x >= w - 4 || y >= ht - 4) return [250, 240, 210];
        if (lit(x, y)) return [255, 250, 235];
        if (edge(x, y)) return [30, 24, 36];
        const band = Math.floor((x + y * 2) / 60) % 2;
        const t = x / w;
        const c = band ? a : b;
        return c.map((v, i) => Math.round(v * (1 - t * 0.35) + (band ? b : a)[i] * t * 0.35));
    });
}

const cache = new Map();
// The bytes of an event picture path (after "/cdn/event/"), or null for a name that is no picture.
function eventPicture(rest) {
    const m = /^(?:[a-z_]+\/)?([A-Za-z0-9_\-]+)\.(png|jpg)$/.exec(rest);
    if (!m) return null;
    if (!cache.has(m[1])) cache.set(m[1], pictureOf(m[1]));
    return cache.get(m[1]);
}

module.exports = {eventPicture, png};
