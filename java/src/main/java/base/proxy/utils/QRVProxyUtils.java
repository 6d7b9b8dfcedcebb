package base.proxy.utils;

import java.util.concurrent.CopyOnWriteArrayList;

/**
 * The app's mediators, as far as the native side needs them: when the game
 * itself logs out, libqrvproxysdk.so calls {@link #clearMediators()} and every
 * registered mediator forgets its session.
 */
public final class QRVProxyUtils {
    /** A channel mediator that keeps session state between calls. */
    public interface Mediator {
        /** Forgets the logged-in user and any pending operation. */
        void clear();
    }

    // Mediators register from their constructors, which may run on any thread.
    private static final CopyOnWriteArrayList<Mediator> s_mediators = new CopyOnWriteArrayList<>();

    private QRVProxyUtils() {}

    /** Registers a mediator once; a second registration of the same object is ignored. */
    public static void register(Mediator mediator) {
        if (mediator != null) {
            s_mediators.addIfAbsent(mediator);
        }
    }

    public static void unregister(Mediator mediator) {
        s_mediators.remove(mediator);
    }

    /** Called by the native side; the mediators stay registered. */
    public static void clearMediators() {
        for (Mediator mediator : s_mediators) {
            mediator.clear();
        }
    }
}
