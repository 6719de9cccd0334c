package sharksea;

/**
 * The host activity the game talks to: one void method per request of the
 * game's host bridge. There is no ad network behind it: a rewarded video is
 * "watched" after a short while and answered from a thread of its own, as
 * an ad SDK answers from its callbacks; "Version" answers with the channel.
 * The other requests need no answer.
 */
public class HostActivity {
    /** How long a rewarded video plays here. */
    static final long VIDEO_MILLIS = 50;

    /** The scene object that takes the answers. */
    static final String BRIDGE_OBJECT = "AndroidObj";

    private final String channel;

    HostActivity(String channel) {
        this.channel = channel;
    }

    /** A rewarded video of type {@code code}; answered with the same code once watched. */
    public void GameVideo1(String code) {
        answerLater(VIDEO_MILLIS, "AdSuccessCallBack", code);
    }

    /** The channel version of this app. */
    public void Version() {
        answerLater(0, "SetVersion", channel);
    }

    /** The exit request: the app closes. */
    public void VekToAndroidExit() {
        GamePlayer.quit();
    }

    public void ChaPing() {}

    public void BtnChaPing() {}

    public void ShowBanner() {}

    public void KeFu() {}

    public void MoreGame() {}

    public void showPrivacy() {}

    public void TimerAD() {}

    public void DeleteAllAD() {}

    private static void answerLater(long millis, String op, String arg) {
        Thread answer = new Thread(() -> {
            try {
                Thread.sleep(millis);
            } catch (InterruptedException stopped) {
                return;
            }
            GamePlayer.sendMessage(BRIDGE_OBJECT, op, arg);
        }, "sharksea-host-answer");
        answer.setDaemon(true);
        answer.start();
    }
}
