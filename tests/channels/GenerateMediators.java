import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * Writes one recording mediator class per member of channels.txt:
 * java GenerateMediators.java channels.txt outputDir
 *
 * Every class gets a constructor, the calls all channels share, and each
 * method its block names (init, pay, call, method lines). Each method records
 * its class, name and arguments through qrvtest.Recorder; the constructor
 * also lets qrvtest.Liveness watch the new object.
 */
public final class GenerateMediators {
    private static final String[][] COMMON = {
        {"SendLoginMessageToHandler", "()V"},
        {"SendLogoutMessageToHandler", "()V"},
        {"SendSwitchAccountMessageToHandler", "()V"},
        {"IsLogin", "()Z"},
        {"SendShowUserCenterMessageToHandler", "()V"},
        {"GetIsPaying", "()Z"},
        {"GetDebugMode", "()Z"},
        {"SetIsPaying", "(Z)V"},
        {"SetDebugMode", "(Z)V"},
        {"SetDeviceOrientation", "(I)V"},
        {"FinishTransaction", "(Ljava/lang/String;)V"},
        {"ShowUserCenter", "()V"},
        {"sdkQuit", "()V"},
        {"SendShowExitAdMessageToHandler", "()V"},
    };

    private static final class Method {
        final String name;
        final String signature;
        final boolean instance;

        Method(String name, String signature, boolean instance) {
            this.name = name;
            this.signature = signature;
            this.instance = instance;
        }
    }

    private static final class Mediator {
        final String path;
        final Map<String, Method> methods = new LinkedHashMap<>();

        Mediator(String path) {
            this.path = path;
            for (String[] common : COMMON) {
                add(common[0], common[1], false);
            }
        }

        // A method line may turn an earlier static method into an instance one.
        void add(String name, String signature, boolean instance) {
            methods.put(name + signature, new Method(name, signature, instance));
        }
    }

    public static void main(String[] args) throws IOException {
        if (args.length != 2) {
            throw new IllegalArgumentException("usage: GenerateMediators <channels.txt> <output dir>");
        }
        Path out = Paths.get(args[1]);
        for (Mediator mediator : read(Paths.get(args[0]))) {
            Path file = out.resolve(mediator.path + ".java");
            Files.createDirectories(file.getParent());
            Files.write(file, source(mediator).getBytes(StandardCharsets.UTF_8));
        }
    }

    private static List<Mediator> read(Path table) throws IOException {
        List<Mediator> mediators = new ArrayList<>();
        Mediator current = null;
        int number = 0;
        for (String line : Files.readAllLines(table, StandardCharsets.UTF_8)) {
            ++number;
            String[] t = line.trim().split(" +");
            if (t[0].isEmpty() || t[0].startsWith("#")) {
                continue;
            }
            if (t[0].equals("member")) {
                current = new Mediator(t[3]);
                mediators.add(current);
                continue;
            }
            if (current == null) {
                throw new IllegalArgumentException("line " + number + ": before the first member");
            }
            switch (t[0]) {
                case "init":
                    current.add(t[1], checked(t, 2, 3, number), false);
                    break;
                case "pay":
                    current.add("SendPayForProductMessageToHandler", checked(t, 1, 2, number), false);
                    break;
                case "call":
                    current.add(t[2], checked(t, 3, 4, number), false);
                    break;
                case "method":
                    current.add(t[1], t[2], t.length > 3 && t[3].equals("instance"));
                    break;
                default:
                    break;
            }
        }
        return mediators;
    }

    // The signature at t[sig], with as many parameters as arguments from t[first] on.
    private static String checked(String[] t, int sig, int first, int number) {
        int given = t.length - first;
        int declared = parameters(t[sig]).size();
        if (given != declared) {
            throw new IllegalArgumentException("line " + number + ": " + given + " arguments for " + t[sig]);
        }
        return t[sig];
    }

    private static List<String> parameters(String signature) {
        List<String> types = new ArrayList<>();
        int i = 1;
        while (signature.charAt(i) != ')') {
            int end = signature.charAt(i) == 'L' ? signature.indexOf(';', i) + 1 : i + 1;
            types.add(javaType(signature.substring(i, end)));
            i = end;
        }
        return types;
    }

    private static String javaType(String descriptor) {
        switch (descriptor) {
            case "V": return "void";
            case "Z": return "boolean";
            case "I": return "int";
            case "F": return "float";
            case "Ljava/lang/String;": return "String";
            default: throw new IllegalArgumentException("unsupported type " + descriptor);
        }
    }

    private static String source(Mediator mediator) {
        int slash = mediator.path.lastIndexOf('/');
        String pkg = mediator.path.substring(0, slash).replace('/', '.');
        String name = mediator.path.substring(slash + 1);
        StringBuilder s = new StringBuilder();
        s.append("// Generated by GenerateMediators from channels.txt.\n");
        s.append("package ").append(pkg).append(";\n\n");
        s.append("import qrvtest.Liveness;\n");
        s.append("import qrvtest.Recorder;\n\n");
        s.append("public class ").append(name).append(" {\n");
        s.append("    private static final String CLS = \"").append(mediator.path).append("\";\n\n");
        s.append("    public ").append(name).append("() {\n");
        s.append("        Recorder.construct(CLS);\n");
        s.append("        Liveness.track(CLS, this);\n");
        s.append("    }\n");
        for (Method method : mediator.methods.values()) {
            s.append('\n').append(method(method));
        }
        s.append("}\n");
        return s.toString();
    }

    private static String method(Method method) {
        String sig = method.signature;
        String result = javaType(sig.substring(sig.indexOf(')') + 1));
        List<String> types = parameters(sig);
        StringBuilder params = new StringBuilder();
        StringBuilder args = new StringBuilder();
        for (int i = 0; i < types.size(); ++i) {
            params.append(i == 0 ? "" : ", ").append(types.get(i)).append(" a").append(i);
            args.append(", a").append(i);
        }
        String record;
        switch (result) {
            case "void": record = "Recorder.call"; break;
            case "boolean": record = "return Recorder.callBoolean"; break;
            case "int": record = "return Recorder.callInt"; break;
            default: record = "return Recorder.callString"; break;
        }
        return "    public " + (method.instance ? "" : "static ") + result + " " + method.name + "(" + params
                + ") {\n        " + record + "(CLS, \"" + method.name + "\"" + args + ");\n    }\n";
    }
}
