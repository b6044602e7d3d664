package txgamekit;

import java.util.ArrayDeque;

/**
 * What a phone would have opened for the desktop mode's calls, as short notices that the host
 * takes one at a time and shows in its window (the stand-in never calls the native side).
 */
final class DesktopNotices {
    /** Beyond this many untaken notices the oldest is dropped. */
    static final int MAX_WAITING = 8;
    /** Characters of outside text (a link, a post) a notice keeps. */
    static final int MAX_QUOTED = 48;

    private final ArrayDeque<String> waiting = new ArrayDeque<>();

    void add(String notice) {
        if (waiting.size() == MAX_WAITING) waiting.removeFirst();
        waiting.addLast(notice);
    }

    /** The oldest notice not yet taken, or null. */
    String take() { return waiting.pollFirst(); }

    /** The text, cut to MAX_QUOTED characters (never inside one) with an ellipsis when longer. */
    static String quoted(String text) {
        if (text.codePointCount(0, text.length()) <= MAX_QUOTED) return text;
        return text.substring(0, text.offsetByCodePoints(0, MAX_QUOTED - 1)) + "\u2026";
    }
}
