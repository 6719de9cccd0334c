package sharksea;

/**
 * The game's player on the Java side. It holds the host activity on which the
 * game makes every call, and the door back into the game: messages for a
 * scene object, which the engine delivers on its main thread. The native
 * methods are registered by the engine when it starts its JVM host.
 */
public final class GamePlayer {
    /** The host activity; the engine reads this field and calls its methods by name. */
    public static HostActivity currentActivity;

    private GamePlayer() {}

    /** Called by the engine when its host starts: a fresh activity for the app's channel. */
    public static void start(String channel) {
        currentActivity = new HostActivity(channel);
    }

    /** A message to the scene object {@code objectName}: operation {@code op} with one text argument. Any thread. */
    public static native void sendMessage(String objectName, String op, String arg);

    /** Asks the game to end. Any thread. */
    public static native void quit();
}
