package qrvtest;

import org.cocos2dx.lib.Cocos2dxActivity;

/** An activity without a class loader: its registration must fail. */
public class NullLoaderActivity extends Cocos2dxActivity {
    @Override
    public ClassLoader getClassLoader() {
        return null;
    }
}
