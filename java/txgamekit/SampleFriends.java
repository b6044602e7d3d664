package txgamekit;

import java.util.Locale;

/**
 * Five sample friends for the desktop mode, their scores spread around the player's best so the
 * race bar has marks on both sides of it. Every value is text, as the connector expects.
 */
final class SampleFriends {
    private static final String[] NAMES = {"Ari", "Bea", "Cosmo", "Dilly", "Elko"};
    private static final double[] SHARES_OF_BEST = {0.6, 0.85, 1.05, 1.2, 1.45};
    private static final boolean[] ONLINE = {true, false, true, false, true};
    private static final String[] LAST_PLAYED = {"Tumbleroo", "Pebble Hop", "Tumbleroo", "Lantern Drift",
                                                 "Tumbleroo"};
    private static final int FIRST_ID = 4100101;
    /** Whom the friends gather around before the player has a best (points). */
    private static final int BEST_BEFORE_ANY = 1000;

    private SampleFriends() {}

    /** The friends as a JSON array; scores in points, never above the all-time best. */
    static String json(int personalBest, int allTimeBest) {
        int around = personalBest > 0 ? personalBest : BEST_BEFORE_ANY;
        StringBuilder json = new StringBuilder("[");
        for (int i = 0; i < NAMES.length; ++i) {
            int score = (int) Math.min(Math.round(around * SHARES_OF_BEST[i]), allTimeBest);
            // The shares rise with the index, so the last friend ranks first.
            int rank = NAMES.length - i;
            if (i > 0) json.append(',');
            json.append(String.format(Locale.ROOT,
                    "{\"id\":\"%d\",\"name\":\"%s\",\"online\":\"%d\",\"highScore\":\"%d\",\"rank\":\"%d\","
                            + "\"lastPlayedGame\":\"%s\"}",
                    FIRST_ID + i, NAMES[i], ONLINE[i] ? 1 : 0, score, rank, LAST_PLAYED[i]));
        }
        return json.append(']').toString();
    }
}
