package txgamekit;

import java.util.List;
import java.util.Locale;

/**
 * The sample friends for the desktop mode (SampleData: their names, their shares of the
 * all-time best, whether they are online and the game they last played), as the connector
 * expects them: every value text.
 */
final class SampleFriends {
    private SampleFriends() {}

    /** The friends as a JSON array; scores in points, below the all-time best. */
    static String json(int allTimeBest) {
        SampleData data = SampleData.get();
        List<SampleData.Friend> friends = data.friends;
        StringBuilder json = new StringBuilder("[");
        for (int i = 0; i < friends.size(); ++i) {
            SampleData.Friend friend = friends.get(i);
            long score = Math.round(allTimeBest * friend.shareOfAllTimeBest());
            // The shares rise with the index, so the last friend ranks first.
            int rank = friends.size() - i;
            if (i > 0) json.append(',');
            json.append(String.format(Locale.ROOT,
                    "{\"id\":\"%d\",\"name\":\"%s\",\"online\":\"%d\",\"highScore\":\"%d\",\"rank\":\"%d\","
                            + "\"lastPlayedGame\":\"%s\"}",
                    data.firstFriendId + i, friend.name(), friend.online() ? 1 : 0, score, rank,
                    friend.lastPlayed()));
        }
        return json.append(']').toString();
    }
}
