.pragma library

// Physics of the sign-in confetti: two side cannons aiming above the top centre, then a rain from
// above the top edge. A piece's pose is a function of the time alone.

var maxDuration = 7

function uniform(a, b) {
    return a + Math.random() * (b - a)
}

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high)
}

function shape(piece, pieceScale) {
    if (Math.random() < 0.5) {
        piece.width = piece.height = uniform(6, 9) * pieceScale
    } else {
        piece.width = uniform(3, 4) * pieceScale
        piece.height = uniform(9, 13) * pieceScale
    }
    piece.color = Math.floor(Math.random() * 4)
    piece.sway = uniform(5, 16) * pieceScale
    piece.swayRate = uniform(2.5, 5.5)
    piece.swayPhase = uniform(0, 2 * Math.PI)
    piece.angle = uniform(0, 2 * Math.PI)
    piece.flipPhase = uniform(0, 2 * Math.PI)
    piece.spinRate = uniform(1.5, 6) * (Math.random() < 0.5 ? -1 : 1)
    piece.flipRate = uniform(4, 11)
    return piece
}

function create(width, height, pieceScale) {
    const scale = height / 844
    const crowd = clamp(width * height / (pieceScale * pieceScale * 390 * 844), 1, 2.2)
    const targetX = width / 2
    const targetY = -0.15 * height
    const margin = 10 * pieceScale
    const pieces = []

    for (const side of [-1, 1]) {
        const count = Math.floor(45 * crowd)
        for (let i = 0; i < count; ++i) {
            const offset = uniform(margin, 0.25 * width + margin)
            const startX = side < 0 ? -offset : width + offset
            const startY = height * uniform(0.84, 0.96)
            const direction = Math.atan2(targetY - startY, targetX - startX) + uniform(-0.1, 0.1)
            const distance = Math.hypot(targetX - startX, targetY - startY) * uniform(0.45, 1)
            const drag = uniform(3.2, 4.4)
            // Launched this fast, a piece without gravity coasts exactly that distance.
            const speed = distance * drag
            pieces.push(shape({
                startX: startX,
                startY: startY,
                velocityX: speed * Math.cos(direction),
                velocityY: speed * Math.sin(direction),
                delay: uniform(0, 0.1),
                drag: drag,
                fallSpeed: 290 * scale * uniform(0.85, 1.15)
            }, pieceScale))
        }
    }

    const rain = Math.floor(60 * crowd)
    for (let i = 0; i < rain; ++i) {
        const fallSpeed = 380 * scale * uniform(0.85, 1.15)
        pieces.push(shape({
            startX: uniform(0, width),
            startY: -height * uniform(0.1, 0.35),
            velocityX: uniform(-40, 40),
            velocityY: fallSpeed,
            delay: 0,
            drag: uniform(3.2, 4.4),
            fallSpeed: fallSpeed
        }, pieceScale))
    }

    const burst = { width: width, height: height, pieces: pieces, duration: 0 }
    burst.duration = duration(burst)
    return burst
}

function pose(piece, time) {
    const t = Math.max(time - piece.delay, 0)
    const spent = 1 - Math.exp(-piece.drag * t)
    const coast = spent / piece.drag
    return {
        x: piece.startX + piece.velocityX * coast + piece.sway * spent * Math.sin(piece.swayRate * t + piece.swayPhase),
        y: piece.startY + piece.fallSpeed * t + (piece.velocityY - piece.fallSpeed) * coast,
        angle: piece.angle + piece.spinRate * (t + 3 * coast),
        flip: Math.cos(piece.flipPhase + piece.flipRate * (t + 2 * coast))
    }
}

function landed(burst, piece, time) {
    return pose(piece, time).y > burst.height + Math.max(piece.width, piece.height)
}

function over(burst, time) {
    if (time >= maxDuration)
        return true
    for (const piece of burst.pieces) {
        if (!landed(burst, piece, time))
            return false
    }
    return true
}

// Stepped in tenths of a second until the burst is over.
function duration(burst) {
    let step = 0
    while (!over(burst, step / 10))
        ++step
    return step / 10
}
