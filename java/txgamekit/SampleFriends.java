package txgamekit;

import java.util.Locale;

/**
 * Five sample friends for the desktop mode. Their scores are shares of the all-time best spread
 * evenly along the race bar, so their marks and names stand apart at the start of a game
 * wherever the player's own best lies (and a best part way along has friends on both sides).
 * Every value is text, as the connector expects.
 */
final class SampleFriends {
    private static final String[] NAMES = {"Ari", "Bea", "Cosmo", "Dilly", "Elko"};
    /** 16 % of the bar apart: 64 of its 400 points, wider than any of the names. */
    private static final double[] SHARES_OF_ALL_TIME_BEST = {0.12, 0.28, 0.44, 0.60, 0.76};
    private static final boolean[] ONLINE = {true, false, true, false, true};
    private static final String[] LAST_PLAYED = {"Tumbleroo", "Pebble Hop", "Tumbleroo", "Lantern Drift",
                                                 "Tumbleroo"};
    private static final int FIRST_ID = 4100101;

    private SampleFriends() {}

    /** The friends as a JSON array; scores in points, below the all-time best. */
    static String json(int allTimeBest) {
        StringBuilder json = new StringBuilder("[");
        for (int i = 0; i < NAMES.length; ++i) {
            long score = Math.round(allTimeBest * SHARES_OF_ALL_TIME_BEST[i]);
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
